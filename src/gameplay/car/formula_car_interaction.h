#pragma once

#include "engine/core/ref.h"
#include "gameplay/car/car_interaction.h"

class ParticleSystem;

/// Tyre smoke from both sides while the finger holds the car on, once for each press.
class FormulaCarInteraction final : public CarInteraction {
public:
    Ref<ParticleSystem> smokeLeft, smokeRight;

    void OnCarFullStop() override;
    void OnPassengerBoardingComplete() override {}
    void OnPassengerDropOff() override {}
    void OnAcceleration() override;

    void OnPhysicsStep() override;

private:
    bool _startedAccelerating = false;
};
