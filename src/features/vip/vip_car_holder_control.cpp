/*
 * Shows the model on a turntable at creation, then advances it each frame, handing over the public
 * speeds first so that changed values are used.
 */
#include "features/vip/vip_car_holder_control.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"

namespace Velmora::Vip {

void VIPCarHolderControl::OnCreate() {
    if (!model) return;
    _turntable.Show(Owner(), model, Owner().Layer());
    CharModel = _turntable.CharModel;
}

void VIPCarHolderControl::OnFrame() {
    _turntable.SetSpeeds(rotateSpeed, wheelRotationSpeed);
    _turntable.Step(Owner(), FrameTime::Delta(), false);
}

}  // namespace Velmora::Vip
