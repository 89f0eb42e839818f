#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "gameplay/car/car_interaction.h"

class MeshRenderer;
class SceneObject;

/// A body that takes the next paint of its list at every stop, behind a short puff.
class VanCarInteraction final : public CarInteraction {
public:
    Ref<MeshRenderer> targetBodyPart;
    std::vector<SharedMaterial> materials;
    int materialIndex = 0;
    Ref<SceneObject> vanChangeColorEffect;
    /// From the stop to the new paint.
    float delayToChangeColor = 0.3f;

    void OnCarFullStop() override;
    void OnPassengerBoardingComplete() override {}
    void OnPassengerDropOff() override {}
    void OnAcceleration() override {}

    /// How long the puff stays after the new paint.
    static constexpr float EffectSeconds = 0.3f;

private:
    Routine ChangeColor();
};
