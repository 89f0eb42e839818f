#pragma once

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "gameplay/car/car_interaction.h"

class ParticleSystem;
class SceneObject;

/// Doors that swing up at a stop, with a puff of smoke from each once it is open, and shut again when the passenger
/// is in or out; the exhaust backfires a flame every few seconds.
class FlameCarInteraction final : public CarInteraction {
public:
    Ref<SceneObject> leftDoor, rightDoor;
    Ref<ParticleSystem> leftSmoke, rightSmoke;
    /// Of a door's swing.
    float duration = 1;
    bool shouldShootFlames = false;
    Ref<ParticleSystem> exhaustFlames;

    void OnCarFullStop() override;
    void OnPassengerBoardingComplete() override;
    void OnPassengerDropOff() override;
    void OnAcceleration() override {}

    void OnStart() override;
    void OnDisable() override;

    /// Seconds between two backfires, drawn anew each time.
    static constexpr float FewestSeconds = 1, MostSeconds = 5;

private:
    Routine ShootFlames();
    void CloseDoors();
    void Swing(const Ref<SceneObject>& door, float roll, const Ref<ParticleSystem>& smoke);
};
