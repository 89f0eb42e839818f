#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

class Button;
class Label;
class SceneObject;
class UiImage;

/// The pieces the popups are made of, until the widget kit takes their place: rounded panels with a soft shadow,
/// thick buttons with a darker lower edge whose face sinks when pressed, and bold rounded type.
namespace ScreensUi {

namespace Colours {
inline constexpr Color Panel = Color::Hex(0xfdfbf5);
inline constexpr Color Ink = Color::Hex(0x33475b);
inline constexpr Color Outline = Color::Hex(0x2c3e50);
inline constexpr Color Header = Color::Hex(0x3aa0e8);
inline constexpr Color Go = Color::Hex(0x4cc94a);
inline constexpr Color Off = Color::Hex(0xa9b2bd);
inline constexpr Color Close = Color::Hex(0xf0584a);
inline constexpr Color Link = Color::Hex(0x6c7ae0);
inline constexpr Color Attention = Color::Hex(0xff9f1c);
inline constexpr Color Track = Color::Hex(0xdde3ea);
inline constexpr Color Dimmer = Color::Hex(0x14202c, 0.7f);
}  // namespace Colours

/// Touch targets are never smaller than this, in canvas units.
inline constexpr float MinTouch = 130;

/// An element placed at `position` from `anchor` of its parent.
SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position);
/// A screen of its own, drawn above the screens of lower `sortOrder`, whether or not its parent is on a canvas.
SceneObject& ScreenLayer(SceneObject& parent, std::string name, int sortOrder);
/// Darkens what is behind and takes every touch that misses the popup.
UiImage& Dimmer(SceneObject& parent);
UiImage& RoundedPanel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color);
/// Dark type on a panel.
Label& Text(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize);
/// White type with an outline, for buttons, headers and over the 3D view.
Label& OutlinedText(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    float fontSize);
/// A thick button of that colour with a label on its face; `name` is its object's name.
Button& ThickButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    Color color);
/// The label of a thick button.
Label& ButtonLabel(Button& button);

}  // namespace ScreensUi
