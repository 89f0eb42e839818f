#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "flow/home/car_turntable.h"

namespace Velmora::Vip {

/// The VIP showcase's stand: it turns its VIP car about the vertical a little every frame, with the wheels spinning.
class VIPCarHolderControl final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    /// What the stand is given to show; made on it when it is first active.
    Template model;
    /// The car on the stand.
    Ref<SceneObject> CharModel;
    /// Degrees a frame.
    float rotateSpeed = 1;
    /// Degrees a second.
    float wheelRotationSpeed = 100;

private:
    CarTurntable _turntable;
};

}  // namespace Velmora::Vip
