/*
 * Runs two independent effects: a routine that restarts the exhaust flames at random intervals,
 * and doors that swing on tweens. A full stop opens both doors, and either passenger event shuts
 * them and stops their smoke. Opening and closing both kill the door's running tween first, so two
 * swings never pull at one door.
 */
#include "gameplay/car/flame_car_interaction.h"

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {

/// Stops an effect with the effects below it, or starts them.
void SetPlaying(const Ref<ParticleSystem>& effect, bool playing) {
    if (!effect) return;
    for (const Ref<ParticleSystem>& each : effect->Owner().GetAllInChildren<ParticleSystem>(Inactive::Include))
        playing ? each->Play() : each->Stop();
}

}  // namespace

void FlameCarInteraction::OnStart() {
    shouldShootFlames = true;
    StartRoutine(ShootFlames());
}

void FlameCarInteraction::OnDisable() {
    // The routine reads this flag only between waits, so it can linger for up to MostSeconds
    // before it ends, without firing again.
    shouldShootFlames = false;
}

Routine FlameCarInteraction::ShootFlames() {
    while (shouldShootFlames) {
        // Stopped first, so that flames still playing from the last backfire are started afresh.
        SetPlaying(exhaustFlames, false);
        SetPlaying(exhaustFlames, true);
        co_await Seconds(Random().Range(FewestSeconds, MostSeconds));
    }
}

void FlameCarInteraction::OnCarFullStop() {
    // The rolls have opposite signs because the doors open to opposite sides.
    Swing(leftDoor, -90, leftSmoke);
    Swing(rightDoor, 90, rightSmoke);
}

void FlameCarInteraction::OnPassengerBoardingComplete() {
    CloseDoors();
}

void FlameCarInteraction::OnPassengerDropOff() {
    CloseDoors();
}

void FlameCarInteraction::CloseDoors() {
    SetPlaying(leftSmoke, false);
    SetPlaying(rightSmoke, false);
    // From wherever an opening swing has got to.
    for (const Ref<SceneObject>& door : {leftDoor, rightDoor})
        if (door) {
            Tweens::Kill(*door);
            Tweens::RotateLocal(*door, {0, 0, 0}, duration);
        }
}

void FlameCarInteraction::Swing(const Ref<SceneObject>& door, float roll, const Ref<ParticleSystem>& smoke) {
    if (!door) return;
    Tweens::Kill(*door);
    Tweens::RotateLocal(*door, {0, 0, roll}, duration).OnComplete([smoke] { SetPlaying(smoke, true); });
}
