/*
 * Hands three types to the type registry in one call, and keeps no state of its own.
 */
#include "gameplay/people/register_people_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/people/game_data.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/pick_up_point_activity.h"

void GameplayPeople::RegisterTypes() {
    TypeRegistry::Add<PickUpPointActivity>();
    TypeRegistry::Add<ManControl>();
    TypeRegistry::Add<GameData>();
}
