#pragma once

#include "engine/core/math.h"

class SceneObject;

/// The garage's short word over a button ("+100", "NOT ENOUGH CASH"): it grows at `from`, rises, fades and goes.
namespace GaragePopUp {

/// How far it rises, in the scene's units.
inline constexpr float Rise = 1;

void Play(SceneObject& popUp, Vec3 from);

}  // namespace GaragePopUp
