/*
 * Makes pose functions that turn one limb according to one switch of the animator. Each returned
 * closure owns its limb reference, switch name and numbers, and holds no running state: the angle
 * is worked out afresh from the animator's weights and clocks at every call. That relies on the
 * animator resetting the limb to its rest pose beforehand.
 */
#include "engine/animation/limb_poses.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"

namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// On top of what the limb has from its rest pose and the poses before.
void Turn(SceneObject& limb, Quat by) {
    // Multiplying on the right applies the new turn in the limb's own axes, as earlier poses have
    // left them.
    limb.SetLocalRotation(limb.LocalRotation() * by);
}

}  // namespace

namespace LimbPoses {

Animator::Pose Swing(Ref<SceneObject> limb, std::string parameter, float degrees, float cyclesPerSecond, float phase,
                     Vec3 axis) {
    return [limb = std::move(limb), parameter = std::move(parameter), degrees, cyclesPerSecond, phase,
            axis](const Animator& animator) {
        float weight = animator.Weight(parameter);
        // The limb may be destroyed while its pose stays registered, so the reference is tested at
        // every call.
        if (weight <= 0 || !limb) return;
        // At 2 cycles a second and 0.125 seconds, phase 0 gives sin(Tau * 0.25) = 1 and phase 0.5
        // gives -1, so the two sides move in opposition.
        float swing = std::sin(Tau * (cyclesPerSecond * animator.Time() + phase));
        Turn(*limb, AngleAxis(weight * degrees * swing, axis));
    };
}

Animator::Pose Wave(Ref<SceneObject> arm, std::string parameter, float lift, float degrees, float cyclesPerSecond) {
    return [arm = std::move(arm), parameter = std::move(parameter), lift, degrees,
            cyclesPerSecond](const Animator& animator) {
        float weight = animator.Weight(parameter);
        if (weight <= 0 || !arm) return;
        // Timed from the moment the switch went on, so each wave starts at the middle of its
        // swing. Once off, this is 0 and only the lift fades out with the weight.
        float wave = std::sin(Tau * cyclesPerSecond * animator.SecondsOn(parameter));
        Turn(*arm, AngleAxis(weight * (lift + degrees * wave), Axis::Forward));
    };
}

Animator::Pose Tumble(Ref<SceneObject> body, std::string parameter, Vec3 degreesPerSecond) {
    return [body = std::move(body), parameter = std::move(parameter), degreesPerSecond](const Animator& animator) {
        // Tests the switch itself, not its weight: the tumble starts at full rate and ends without
        // blending.
        if (!animator.GetBool(parameter) || !body) return;
        // The whole angle since the start, not a step, because the limb is reset each frame: 90
        // degrees a second is 180 after two seconds.
        Turn(*body, Euler(degreesPerSecond * animator.SecondsOn(parameter)));
    };
}

Animator::Pose Hold(Ref<SceneObject> limb, std::string parameter, Vec3 degrees) {
    return [limb = std::move(limb), parameter = std::move(parameter), degrees](const Animator& animator) {
        float weight = animator.Weight(parameter);
        if (weight <= 0 || !limb) return;
        // A hold of 80 degrees at weight 0.5 turns the limb by 40.
        Turn(*limb, Euler(degrees * weight));
    };
}

}  // namespace LimbPoses
