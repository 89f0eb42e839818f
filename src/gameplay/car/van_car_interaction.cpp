/*
 * At a full stop, shows the effect, swaps the body's material after a delay and then hides the
 * effect, in a routine that waits between the steps.
 */
#include "gameplay/car/van_car_interaction.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void VanCarInteraction::OnCarFullStop() {
    if (vanChangeColorEffect) vanChangeColorEffect->SetActive(true);
    StartRoutine(ChangeColor());
}

Routine VanCarInteraction::ChangeColor() {
    co_await Seconds(delayToChangeColor);
    if (!materials.empty()) {
        // The index moves before it is used: with three materials and a start at 0 the order is 1,
        // 2, 0.
        materialIndex = (materialIndex + 1) % int(materials.size());
        if (targetBodyPart) targetBodyPart->material = materials[std::size_t(materialIndex)];
    }
    co_await Seconds(EffectSeconds);
    if (vanChangeColorEffect) vanChangeColorEffect->SetActive(false);
}
