/*
 * Registers the three traffic component types under their C++ classes; it keeps no state, so the
 * function is the whole job.
 */
#include "gameplay/traffic/register_traffic_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "gameplay/traffic/spawner_disabler.h"

void GameplayTraffic::RegisterTypes() {
    using namespace Gameplay::Player;
    TypeRegistry::Add<CarSpawner>();
    TypeRegistry::Add<EnemyCarControl>();
    TypeRegistry::Add<SpawnerDisabler>();
}
