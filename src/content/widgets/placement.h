#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

class RectTransform;
class SceneObject;
class UiImage;

namespace widgets {

/// Which point of its parent an element holds on to.
enum class Anchor { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill };

/// Gives `element` a rectangle of `size` at `anchor`, `offset` in from that edge or corner (up and right positive,
/// as the canvas runs): a panel at `Anchor::Top` with an offset of (0, -40) hangs 40 units below the top. Elements
/// keep their middle as the pivot, so that they pop and shrink about it. `Fill` stretches over the parent less
/// `offset` all round.
RectTransform& Place(SceneObject& element, Anchor anchor, Vec2 size, Vec2 offset = {0, 0});

/// A new child of `parent`, placed as `Place` does.
SceneObject& Element(SceneObject& parent, std::string name, Anchor anchor, Vec2 size, Vec2 offset = {0, 0});
/// A flat picture of `color` on `object`, its corners rounded by `cornerRadius`; it lets touches through unless
/// `touches`.
UiImage& Image(SceneObject& object, Color color, float cornerRadius = 0, bool touches = false);

/// The canvas units a finger needs: no control is smaller either way.
inline constexpr float MinTouchSize = 130;

}  // namespace widgets
