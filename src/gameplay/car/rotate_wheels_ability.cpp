/*
 * Spins the listed wheels by the car's speed each frame, then turns the front pivots against the
 * yaw of the unit's first child. A standing car skips both steps, so its wheels keep their last
 * angles.
 */
#include "gameplay/car/rotate_wheels_ability.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/base_car_ability.h"
#include "gameplay/car/car_view_ability.h"

float RotateWheelsAbility::SteeringYaw(float bodyYaw) {
    // A yaw just below zero reads as 350, which becomes -10 and gives 10; a yaw of 10 gives -10.
    return -(bodyYaw > 90 ? bodyYaw - 360 : bodyYaw);
}

void RotateWheelsAbility::Initialize() {
    // The turn-left cars bring their own driving ability when that level comes.
    _baseCarAbility = GetAbility<BaseCarAbility>();
}

void RotateWheelsAbility::OnFrame() {
    if (!IsActive() || !_baseCarAbility || _baseCarAbility->speed == 0) return;
    auto* view = GetAbility<CarViewAbility>();
    if (!view || !view->CarView()) return;
    const Gameplay::Player::CarPartControl& parts = *view->CarView();
    if (parts.RotatingWheels.empty()) return;
    // Speed 5 over 0.02 s gives 5 * 100 * 0.02 = 10 degrees.
    const float turn = _baseCarAbility->speed * SpinPerSpeed * FrameTime::Delta();
    for (const Ref<SceneObject>& wheel : parts.RotatingWheels)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Euler({turn, 0, 0}));
    SceneObject& root = Unit()->Owner();
    if (root.Children().empty()) return;
    const float yaw = SteeringYaw(root.Children().front()->LocalEulerAngles().y);
    for (const Ref<SceneObject>& pivot : parts.FrontWheels)
        if (pivot) {
            // Only the yaw is replaced; the other two angles stay as they were.
            const Vec3 angles = pivot->LocalEulerAngles();
            pivot->SetLocalEulerAngles({angles.x, yaw, angles.z});
        }
}
