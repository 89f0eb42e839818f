/*
 * Alternates two lamps in an endless routine started on enable, and puts both out on disable.
 */
#include "gameplay/police/police_light_bar.h"

#include "engine/async/wait.h"
#include "engine/scene/scene_object.h"

void PoliceLightBar::OnEnable() {
    StartRoutine(Flash());
}

void PoliceLightBar::OnDisable() {
    Light(false);
    // Light(false) puts red out but lights blue, so blue needs its own switch-off, after that
    // call.
    if (blue) blue->SetActive(false);
}

void PoliceLightBar::Light(bool redOn) {
    if (red) red->SetActive(redOn);
    if (blue) blue->SetActive(!redOn);
}

Routine PoliceLightBar::Flash() {
    for (bool redOn = true;; redOn = !redOn) {
        Light(redOn);
        co_await Seconds(period);
    }
}
