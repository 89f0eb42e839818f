#pragma once

#include <string>

#include "engine/animation/animator.h"

/// The limb movements that figures are made of. Each is a pose for `Animator::AddPose`, weighted by its switch, on a
/// limb that was added with `Animator::AddLimb`. Angles are degrees about the limb's own axes.
namespace LimbPoses {

/// Forth and back about `axis` by up to `degrees`, `cyclesPerSecond` times a second: legs and arms in a walk. Give the
/// two sides phases half a cycle apart (0 and 0.5).
Animator::Pose Swing(Ref<SceneObject> limb, std::string parameter, float degrees, float cyclesPerSecond,
                     float phase = 0, Vec3 axis = Axis::Right);

/// An arm raised by `lift` about its forward axis, waving by `degrees` either side of that: a passenger hailing.
Animator::Pose Wave(Ref<SceneObject> arm, std::string parameter, float lift, float degrees, float cyclesPerSecond);

/// Turns on and on at `degreesPerSecond` about each axis while the switch is on: a figure sent flying.
Animator::Pose Tumble(Ref<SceneObject> body, std::string parameter, Vec3 degreesPerSecond);

/// A fixed turn, blended in and out with the switch: thighs forward and shins back to sit.
Animator::Pose Hold(Ref<SceneObject> limb, std::string parameter, Vec3 degrees);

}  // namespace LimbPoses
