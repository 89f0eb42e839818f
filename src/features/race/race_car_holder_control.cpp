/*
 * Puts a prize car on a stand through the turntable, turns its wheels each frame while both car
 * and stand exist, and destroys the stand together with the display.
 */
#include "features/race/race_car_holder_control.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_part_control.h"

void RaceCarHolderControl::Show(SceneObject& stand, const Template& model) {
    // Showing another car on the same stand keeps that stand; only a different one is destroyed.
    if (_stand && _stand.Get() != &stand) _stand->Destroy();
    _stand = &stand;
    _turntable.Show(stand, model, stand.Layer());
    CharModel = _turntable.CharModel ? _turntable.CharModel->Get<Gameplay::Player::CarPartControl>() : nullptr;
}

void RaceCarHolderControl::OnFrame() {
    if (!CharModel || !_stand) return;
    _turntable.SetSpeeds(0, wheelRotationSpeed);
    _turntable.Step(*_stand, FrameTime::Delta(), false);
}

void RaceCarHolderControl::OnDestroy() {
    if (_stand) _stand->Destroy();
}
