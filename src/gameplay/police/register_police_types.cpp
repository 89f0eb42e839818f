/*
 * Enters the police configs, abilities and light bar in the type registry, and the abilities in
 * the lifetime registry too. The AddAbility helper keeps those two entries together, so
 * RegisterTypes needs one call per class.
 */
#include "gameplay/police/register_police_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_types.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_arrest_config.h"
#include "gameplay/police/police_car_spawn_ability.h"
#include "gameplay/police/police_chase_car_ability.h"
#include "gameplay/police/police_chase_config.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/police/police_light_bar.h"
#include "gameplay/police/police_reward_config.h"

namespace {

// The unit framework routes the lifetime of abilities by their classes.
template <class Ability>
void AddAbility() {
    TypeRegistry::Add<Ability>();
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<Ability>();
}

}  // namespace

void GameplayPolice::RegisterTypes() {
    TypeRegistry::Add<PoliceChaseConfig>();
    TypeRegistry::Add<PoliceArrestConfig>();
    TypeRegistry::Add<PoliceRewardConfig>();
    // Abilities go through the helper: a plain TypeRegistry::Add would leave the class out of the
    // lifetime registry.
    AddAbility<PoliceChaseStarAbility>();
    AddAbility<PoliceCarSpawnAbility>();
    AddAbility<PoliceArrestAbility>();
    AddAbility<PoliceChaseCarAbility>();
    // A plain component and not a unit ability, so it needs no lifetime entry.
    TypeRegistry::Add<PoliceLightBar>();
}
