#pragma once

#include "engine/core/math.h"

class SceneObject;

/// Street decor that turns: it makes the pavements feel alive without getting in anyone's way.
namespace hazards_content {

/// A toy seller's cart with a bunch of pinwheels that spin in the breeze.
SceneObject& PinwheelCart(SceneObject& parent, Vec3 position, float yaw = 0);
/// A pole with a bright cube sign on top that turns slowly, as a shop's.
SceneObject& TurningSign(SceneObject& parent, Vec3 position);

}  // namespace hazards_content
