#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Gameplay::Player {
class CarPartControl;
}

/// Turns the wheels of a race car model on show.
class RaceCarHolderControl final : public Component {
public:
    Ref<Gameplay::Player::CarPartControl> CharModel;
    /// Degrees a second.
    float wheelRotationSpeed = 100;
    float rotateSpeed = 1;

    void OnFrame() override;
};
