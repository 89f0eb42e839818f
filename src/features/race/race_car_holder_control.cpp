#include "features/race/race_car_holder_control.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_part_control.h"

void RaceCarHolderControl::OnFrame() {
    if (!CharModel) return;
    const float degrees = wheelRotationSpeed * FrameTime::Delta();
    for (const Ref<SceneObject>& wheel : CharModel->RotatingWheels)
        if (wheel) wheel->Rotate({degrees, 0, 0});
}
