/*
 * Runs the siren as one endless routine, started on enable and stopped on disable, so showing the
 * car again begins with the left lamp.
 */
#include "features/vip/vip_police_car_control.h"

#include "engine/async/wait.h"
#include "engine/scene/scene_object.h"

namespace Velmora::Vip {
namespace {

void Light(const Ref<SceneObject>& lamp, bool on) {
    if (lamp) lamp->SetActive(on);
}

}  // namespace

void VIPPoliceCarControl::OnEnable() {
    StartRoutine(Siren());
}

void VIPPoliceCarControl::OnDisable() {
    StopAllRoutines();
}

Routine VIPPoliceCarControl::Siren() {
    for (;;) {
        Light(LightLeft, true);
        // Still lit from the previous pass, which ended on it; a full pass takes 0.45 seconds.
        Light(LrightRight, false);
        co_await Seconds(LampSeconds);
        Light(LightLeft, false);
        Light(LightMiddle, true);
        co_await Seconds(LampSeconds);
        Light(LightMiddle, false);
        Light(LrightRight, true);
        co_await Seconds(LampSeconds);
    }
}

}  // namespace Velmora::Vip
