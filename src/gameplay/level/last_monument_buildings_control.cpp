#include "gameplay/level/last_monument_buildings_control.h"

#include "engine/async/wait.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/level_manager.h"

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
        if (!ConfettiParticle || city >= ParticleSpawnPositionLower.size() || city >= ParticleSpawnPositionUpper.size())
            continue;
        const Vec3 low = ParticleSpawnPositionLower[city], high = ParticleSpawnPositionUpper[city];
        const Vec3 offset(Random().Range(low.x, high.x), Random().Range(low.y, high.y), Random().Range(low.z, high.z));
        Instantiate(ConfettiParticle, {.parent = Ref<SceneObject>(&Owner()),
                                       .position = Owner().Position() + offset,
                                       .rotation = Quat(1, 0, 0, 0)});
    }
}
