/*
 * Keeps one car model under a holder supplied by the caller and advances its motion a frame at a
 * time. Show fills the wheel list that Step spins, so a model without a CarPartControl turns with
 * its wheels still.
 */
#include "flow/home/car_turntable.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/car/car_part_control.h"

void CarTurntable::Show(SceneObject& holder, const Template& model, int layer) {
    if (CharModel) CharModel->Destroy();
    CharModel = nullptr;
    _wheels.clear();
    if (!model) return;
    SceneObject& car = Instantiate(model, holder);
    car.SetLocalPosition({});
    car.SetLocalEulerAngles({});
    car.SetLayerWithChildren(layer);
    CharModel = car;
    if (auto parts = car.Get<Gameplay::Player::CarPartControl>()) _wheels = parts->RotatingWheels;
}

void CarTurntable::Step(SceneObject& holder, float deltaSeconds, bool swing) {
    timer += deltaSeconds;
    // At 0.25 degrees a frame and 60 frames a second, a swing covers 45 degrees before both signs
    // flip and the car turns back.
    if (swing && timer >= 3) {
        timer = 0;
        rotateSpeed = -rotateSpeed;
        wheelRotationSpeed = -wheelRotationSpeed;
    }
    holder.Rotate({0, rotateSpeed, 0});
    for (const Ref<SceneObject>& wheel : _wheels)
        if (wheel) wheel->Rotate({wheelRotationSpeed * deltaSeconds, 0, 0});
}

void CarTurntable::SpinShine(const Ref<SceneObject>& shine, float degrees, float seconds) {
    if (!shine) return;
    // Ends the endless turn left by an earlier call, so two loops never drive the same shine.
    Tweens::Kill(*shine);
    // A whole turn ends where it began, so starting over does not jump.
    Tweens::RotateLocal(*shine, shine->LocalEulerAngles() + Vec3(0, 0, degrees), seconds, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetUnscaled();
}
