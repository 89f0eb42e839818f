#pragma once

#include "engine/tween/tween.h"

class SceneObject;

/// How screen elements come and go: every screen uses these two, so they look alike everywhere. Both run on
/// unscaled time, so they play while the game is paused.
namespace widgets {

inline constexpr float PopSeconds = 0.25f;

/// Scales the element from nothing to its full size, overshooting a little on the way.
Tween Pop(SceneObject& element);
/// Scales the element down to nothing, drawing back a little first.
Tween Shrink(SceneObject& element);

}  // namespace widgets
