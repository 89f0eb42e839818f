/*
 * Adds seven component types to the type registry, one call for each. RiskyObject and the RiskyCar
 * derived from it are separate entries, while the bare interface IRiskyObject has none.
 */
#include "gameplay/hazards/register_hazards_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/orvessa_man_control.h"
#include "gameplay/hazards/risky_car.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/hazards/road_cross_man_control.h"
#include "gameplay/hazards/train_control.h"
#include "gameplay/hazards/train_spawner.h"

void GameplayHazards::RegisterTypes() {
    TypeRegistry::Add<RiskyObject>();
    TypeRegistry::Add<RiskyCar>();
    TypeRegistry::Add<ManSpawner>();
    TypeRegistry::Add<RoadCrossManControl>();
    TypeRegistry::Add<OrvessaManControl>();
    TypeRegistry::Add<TrainSpawner>();
    TypeRegistry::Add<TrainControl>();
}
