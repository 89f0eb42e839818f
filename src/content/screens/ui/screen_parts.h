#pragma once

#include <string>

#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

class Button;
class Label;
class SceneObject;
class UiImage;

/// The widget kit's pieces as the popups place them: by the point of the parent they hold to and the place of their
/// middle from it.
namespace ScreensUi {

namespace Colours {
inline constexpr Color Panel = widgets::palette::PanelWhite;
inline constexpr Color Ink = widgets::palette::TextDark;
inline constexpr Color Outline = widgets::palette::Outline;
inline constexpr Color Header = widgets::palette::Neutral;
inline constexpr Color Go = widgets::palette::Go;
inline constexpr Color Off = widgets::palette::Decline;
inline constexpr Color Attention = widgets::palette::Ad;
inline constexpr Color Toast = widgets::palette::Pill;
inline constexpr Color Track = Color::Hex(0xdde3ea);
inline constexpr Color Dimmer = Color::Hex(0x14202c, 0.7f);
}  // namespace Colours

/// Touch targets are never smaller than this, in canvas units.
inline constexpr float MinTouch = widgets::MinTouchSize;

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
/// A thick button of that kind with a label on its face, or a declining one of grey text; `name` is its object's name.
Button& ThickButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    widgets::ButtonKind kind);
/// The label of a thick button.
Label& ButtonLabel(Button& button);

}  // namespace ScreensUi
