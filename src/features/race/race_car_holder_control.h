#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "flow/home/car_turntable.h"

namespace Gameplay::Player {
class CarPartControl;
}

/// A race car on show as a panel's prize: the display sits under the panel, while the car stands on a model stage out
/// in the world, where it keeps still and turns its wheels as if it drove. The car goes when the display goes.
class RaceCarHolderControl final : public Component {
public:
    Ref<Gameplay::Player::CarPartControl> CharModel;
    /// Degrees a second.
    float wheelRotationSpeed = 100;
    /// Kept with the display's settings; the car itself does not turn.
    float rotateSpeed = 1;

    /// Puts a new car from `model` on `stand`, replacing any car shown before.
    void Show(SceneObject& stand, const Template& model);

    void OnFrame() override;
    void OnDestroy() override;

private:
    CarTurntable _turntable;
    Ref<SceneObject> _stand;
};
