/*
 * Switches on the monument that matches the level's city, then fires confetti around it from a
 * routine that another piece of the scene starts. Both steps take the city from the level manager,
 * with New York City as the fallback, and use it to index per-city lists that may be short or hold
 * empty entries. The haptic service and the audio manager are optional, so the show also runs
 * without them.
 */
#include "gameplay/level/last_monument_buildings_control.h"

#include "engine/async/wait.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/level_manager.h"

void LastMonumentBuildingsControl::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void LastMonumentBuildingsControl::OnCreate() {
    Ref<LevelManager> level = LevelManager::Instance();
    const auto city = std::size_t(level ? level->location : Location::NewYorkCity);
    if (city < lastMonumentBuildings.size() && lastMonumentBuildings[city])
        lastMonumentBuildings[city]->SetActive(true);
}

Routine LastMonumentBuildingsControl::SpawnConfetti() {
    Ref<LevelManager> level = LevelManager::Instance();
    const auto city = std::size_t(level ? level->location : Location::NewYorkCity);
    while (true) {
        co_await Seconds(particleSpawnDelay);
        // The wait comes before this test, so a missing template or city bound costs one idle pass
        // per delay and not a busy loop.
        if (!ConfettiParticle || city >= ParticleSpawnPositionLower.size() || city >= ParticleSpawnPositionUpper.size())
            continue;
        if (!turnOffVibration && _hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
        const Vec3 low = ParticleSpawnPositionLower[city], high = ParticleSpawnPositionUpper[city];
        const Vec3 offset(Random().Range(low.x, high.x), Random().Range(low.y, high.y), Random().Range(low.z, high.z));
        // With the default one-second delay and six-second lifetime, about six bursts exist at
        // once.
        SceneObject& burst = Instantiate(ConfettiParticle, {.parent = Ref<SceneObject>(&Owner()),
                                                            .position = Owner().Position() + offset,
                                                            .rotation = Quat(1, 0, 0, 0)});
        // A burst a second for as long as the result screen waits: each goes once its pieces have fallen.
        if (confettiLifetime > 0) burst.Destroy(confettiLifetime);
        if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance()) audio->PlayFireWorkSound(FireworkVolume);
    }
}
