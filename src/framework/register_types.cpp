/*
 * Declares the framework's types to the registries and schedules its start-up work for after an
 * engine's first load. The registration is per process, while the hook is installed anew for each
 * engine.
 */
#include "framework/register_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/scene/scenes.h"
#include "framework/lifetime/lifetime.h"
#include "framework/lifetime/lifetime_types.h"
#include "framework/tags/tag_component.h"
#include "framework/tags/tag_manager.h"
#include "framework/units/active_ability_system.h"
#include "framework/units/active_unit_system.h"
#include "framework/units/game_unit.h"
#include "framework/units/identificate_ability.h"
#include "framework/units/passive_system.h"

namespace Framework {

using namespace Dunmarrow::LifetimeManagement;
using namespace Dunmarrow::UnitFramework;

void RegisterTypes() {
    LifetimeTypes::Add<ILifetime>();
    LifetimeTypes::Add<IUnitBase>();
    LifetimeTypes::Add<IAbilityBase>();
    LifetimeTypes::Add<IPassiveAbility>();
    LifetimeTypes::Add<IActiveUnit>();
    LifetimeTypes::Add<IActiveAbility>();
    LifetimeTypes::Add<PassiveSystem>();
    LifetimeTypes::Add<ActiveUnitSystem>();
    LifetimeTypes::Add<ActiveAbilitySystem>();
    LifetimeTypes::Add<Velmora::UnitsExtensions::GameUnit>();
    LifetimeTypes::Add<Velmora::UnitsExtensions::Abilities::IdentificateAbility>();
    LifetimeTypes::Add<Velmora::Tags::TagComponent>();
    // Goes to the type registry directly, so it gets no perceiver or observer entry.
    TypeRegistry::Add<Velmora::Tags::TagManager>();
}

void InstallLoadHooks() {
    Scenes::AfterFirstLoad([] {
        // The hub comes first because the three systems made next are lifetime types themselves
        // and need it running when they are created.
        Lifetime::AfterFirstLoad();
        PassiveSystem::CreateInstance();
        ActiveUnitSystem::CreateInstance();
        ActiveAbilitySystem::CreateInstance();
    });
}

}  // namespace Framework
