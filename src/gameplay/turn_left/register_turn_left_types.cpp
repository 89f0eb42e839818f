/*
 * Enters the crossing's component, config and progress types in the type registry, and the car
 * ability in a lifetime registry as well. It keeps no state of its own.
 */
#include "gameplay/turn_left/register_turn_left_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_types.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/trajectory_drawer.h"
#include "gameplay/turn_left/turn_left_car_ability.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"

void GameplayTurnLeft::RegisterTypes() {
    TypeRegistry::Add<Game::TurnLeftProgressManager>();
    // The nested data class counts as a type of its own, so it is added beside the class that
    // encloses it.
    TypeRegistry::Add<Game::TurnLeftProgressManager::PersistentData>();
    TypeRegistry::Add<Game::LoopedTurnLeftLevelsProgress>();
    TypeRegistry::Add<TurnLeftConfig>();
    TypeRegistry::Add<TurnLeftLoader>();
    TypeRegistry::Add<TurnLeftLevelManager>();
    TypeRegistry::Add<TurnLeftSegment>();
    TypeRegistry::Add<TurnLeftDriver>();
    TypeRegistry::Add<CarPathPair>();
    TypeRegistry::Add<TrajectoryDrawer>();
    // The unit framework routes the lifetime of abilities by their classes.
    TypeRegistry::Add<TurnLeftCarAbility>();
    // The ability is the one type here that goes into both registries; a further ability class
    // would need the same pair of lines.
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<TurnLeftCarAbility>();
}
