/*
 * Wires a built person to an animator: six parts are registered as limbs, then poses are added for
 * walking, waving and being dead, each tied to a named switch. Idle has no switch of its own and
 * takes whatever weight the others leave.
 */
#include "content/kit/person_clips.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/limb_poses.h"
#include "engine/scene/scene_object.h"

namespace kit::PersonClips {
namespace {

constexpr float Tau = 6.2831853f;

/// Breathing and a slow look around, fading out as any other clip comes in.
Animator::Pose Idle(const PersonModel& person) {
    // Captures the person by value, so the pose keeps its own references after Idle returns.
    return [person](const Animator& animator) {
        float busy = std::max({animator.Weight(Walking), animator.Weight(Waving), animator.Weight(Dead)});
        // Follows the strongest clip, not the sum: walking at 0.5 and waving at 0.75 leave 0.25.
        float weight = 1 - busy;
        if (weight <= 0) return;
        float t = animator.Time();
        // Multiplies onto the rotation already there, so the limbs must be back at rest before
        // each frame's poses, or the turns pile up.
        auto turn = [](const Ref<SceneObject>& limb, Quat by) {
            if (limb) limb->SetLocalRotation(limb->LocalRotation() * by);
        };
        float sway = std::sin(Tau * 0.4f * t) * 4 * weight;
        turn(person.leftArm, AngleAxis(-3 * weight + sway, Axis::Forward));
        turn(person.rightArm, AngleAxis(3 * weight - sway, Axis::Forward));
        turn(person.head, AngleAxis(std::sin(Tau * 0.15f * t) * 14 * weight, Axis::Up));
    };
}

}  // namespace

Animator& Animate(const PersonModel& person) {
    // Call once per person, since each call adds an animator; the root and all six limbs must be
    // set, as they are dereferenced.
    auto& animator = person.root->Add<Animator>();
    for (const Ref<SceneObject>& limb :
         {person.figure, person.head, person.leftArm, person.rightArm, person.leftLeg, person.rightLeg})
        animator.AddLimb(*limb);

    animator.AddPose(Idle(person));

    // Opposite arm and leg share a phase, so each leg swings with the other side's arm.
    animator.AddPose(LimbPoses::Swing(person.leftLeg, Walking, 30, StepsPerSecond, 0));
    animator.AddPose(LimbPoses::Swing(person.rightLeg, Walking, 30, StepsPerSecond, 0.5f));
    animator.AddPose(LimbPoses::Swing(person.leftArm, Walking, 26, StepsPerSecond, 0.5f));
    animator.AddPose(LimbPoses::Swing(person.rightArm, Walking, 26, StepsPerSecond, 0));

    // The right arm goes up and waves over the head; the head tips towards whoever is hailed.
    animator.AddPose(LimbPoses::Wave(person.rightArm, Waving, 150, 25, 1.6f));
    animator.AddPose(LimbPoses::Hold(person.head, Waving, {-8, 0, 6}));

    animator.AddPose(LimbPoses::Tumble(person.figure, Dead, {430, 70, 260}));
    animator.AddPose(LimbPoses::Hold(person.leftArm, Dead, {0, 0, -120}));
    animator.AddPose(LimbPoses::Hold(person.rightArm, Dead, {0, 0, 120}));
    animator.AddPose(LimbPoses::Hold(person.leftLeg, Dead, {-35, 0, -20}));
    animator.AddPose(LimbPoses::Hold(person.rightLeg, Dead, {35, 0, 20}));
    return animator;
}

}  // namespace kit::PersonClips
