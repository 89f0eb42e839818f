/*
 * Starts the tyre smoke at the first OnAcceleration of a press and stops it in the physics step
 * once the screen is released. The flag _startedAccelerating links the two: it holds back further
 * Play calls during the press, and the release clears it.
 */
#include "gameplay/car/formula_car_interaction.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "flow/level/game_canvas_control.h"

namespace {

// Without a canvas the screen counts as released.
bool IsScreenHeld() {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    return canvas && canvas->pointerDown;
}

}  // namespace

void FormulaCarInteraction::OnCarFullStop() {
    Log::Info("[FormulaCarInteraction] The car stands at a stop.");
}

void FormulaCarInteraction::OnAcceleration() {
    if (!IsScreenHeld() || _startedAccelerating) return;
    _startedAccelerating = true;
    for (const Ref<ParticleSystem>& smoke : {smokeLeft, smokeRight})
        if (smoke) smoke->Play();
}

void FormulaCarInteraction::OnPhysicsStep() {
    if (IsScreenHeld()) return;
    _startedAccelerating = false;
    for (const Ref<ParticleSystem>& smoke : {smokeLeft, smokeRight})
        if (smoke) smoke->Stop();
}
