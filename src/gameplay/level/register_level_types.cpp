/*
 * Enters the level types in the type registry, one Add call per type, in a single function that
 * start-up code can call. Plain helpers such as PathInfo and the Location enum get no entry here.
 */
#include "gameplay/level/register_level_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/level/building_direction.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/level/place_in_path.h"
#include "gameplay/level/position_spawner_and_destroyer.h"
#include "gameplay/level/sub_building_position.h"

void GameplayLevel::RegisterTypes() {
    TypeRegistry::Add<LevelProgressManager>();
    // The nested record needs its own entry beside its manager: it is the type
    // LevelProgressManager::Initialize asks the progress manager for.
    TypeRegistry::Add<LevelProgressManager::PersistentData>();
    TypeRegistry::Add<GameLoader>();
    TypeRegistry::Add<LevelData>();
    TypeRegistry::Add<LevelManager>();
    TypeRegistry::Add<MainSegmentControl>();
    TypeRegistry::Add<PathID>();
    TypeRegistry::Add<GenerateLine>();
    TypeRegistry::Add<LastMonumentBuildingsControl>();
    TypeRegistry::Add<BuildingDirection>();
    TypeRegistry::Add<CheckPointManager>();
    TypeRegistry::Add<CheckPointInGameView>();
    // MainSegmentControl looks this component up by type on a placed building set to shift the
    // chosen variant.
    TypeRegistry::Add<SubBuildingPosition>();
    TypeRegistry::Add<PlaceInPath>();
    TypeRegistry::Add<PositionSpawnerAndDestroyer>();
}
