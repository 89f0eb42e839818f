/*
 * Enters the near-miss config, ability, zones and popup classes in the type registry, with a
 * second entry in the lifetime registry for the ability.
 */
#include "gameplay/risky_moment/register_risky_moment_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_types.h"
#include "gameplay/risky_moment/risky_moment_ability.h"
#include "gameplay/risky_moment/risky_moment_config.h"
#include "gameplay/risky_moment/risky_moment_detector.h"
#include "gameplay/risky_moment/risky_moment_item_advanced.h"
#include "gameplay/risky_moment/risky_moment_item_standart.h"
#include "gameplay/risky_moment/risky_moment_items_container.h"
#include "gameplay/risky_moment/risky_moment_view.h"
#include "gameplay/risky_moment/small_risky_moment_trigger.h"

void GameplayRiskyMoment::RegisterTypes() {
    using namespace CorvaneGames::Rvq3d::RiskyMoment;
    // The config lives in Velmora::Configs, which the using directive above doesn't reach, so its
    // name is spelled out.
    TypeRegistry::Add<Velmora::Configs::RiskyMomentConfig>();
    TypeRegistry::Add<RiskyMomentAbility>();
    // The unit framework routes an ability's lifetime by its class, which the type entry alone
    // doesn't provide.
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<RiskyMomentAbility>();
    TypeRegistry::Add<RiskyMomentDetector>();
    TypeRegistry::Add<SmallRiskyMomentTrigger>();
    TypeRegistry::Add<UI::RiskyMomentView>();
    TypeRegistry::Add<UI::RiskyMomentItemsContainer>();
    TypeRegistry::Add<UI::RiskyMomentItemStandart>();
    // Entered under its own class; its base RiskyMomentItem gets no entry here.
    TypeRegistry::Add<UI::RiskyMomentItemAdvanced>();
}
