/*
 * Sorts a car model's wheels into front and back when it is created, gives the front ones pivots,
 * and switches the lights.
 */
#include "gameplay/car/car_part_control.h"

#include "engine/scene/scene_object.h"

namespace Gameplay::Player {

void CarPartControl::OnCreate() {
    BuildFrontWheelPivots();
    SetFrontLightActive(false);
}

void CarPartControl::LightOn(bool on) {
    if (LeftLight) LeftLight->SetActive(on);
    if (RightLight) RightLight->SetActive(on);
}

void CarPartControl::SetFrontLightActive(bool active) {
    // Unlike LightOn, which handles its lamps separately, this needs both lights or changes
    // neither.
    if (!ForwardLeftLight || !ForwardRightLight) return;
    ForwardLeftLight->SetActive(active);
    ForwardRightLight->SetActive(active);
}

void CarPartControl::BuildFrontWheelPivots() {
    if (RotatingWheels.empty()) return;
    // Both lists get two slots whatever the model has; slots left unfilled stay null.
    FrontWheels.assign(2, nullptr);
    BackWheels.assign(2, nullptr);
    int front = 0, back = 0;
    for (const Ref<SceneObject>& wheel : RotatingWheels) {
        if (!wheel) continue;
        if (wheel->LocalPosition().z < 0) {
            if (back < 2) BackWheels[back++] = wheel;
            continue;
        }
        // A third wheel ahead of the axle ends the sorting: the model has more than the car steers with.
        if (front == 2) break;
        Ref<SceneObject> parent = wheel->Parent();
        if (!parent) continue;
        // The pivot takes over the wheel's place and scale, so a turn of the pivot stays separate
        // from the wheel's own rotation. The wheel is reset only after reparenting, since its
        // local values are then relative to the pivot: a wheel at z 1.4 leaves the pivot at 1.4
        // and itself at 0.
        SceneObject& pivot = parent->AddChild("FrontWheel", wheel->LocalPosition());
        pivot.SetLocalScale(wheel->LocalScale());
        wheel->SetParent(pivot);
        wheel->SetLocalScale(Vec3(1));
        wheel->SetLocalPosition(Vec3(0));
        FrontWheels[front++] = pivot;
    }
}

}  // namespace Gameplay::Player
