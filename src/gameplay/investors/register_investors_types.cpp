/*
 * Registers the two settings classes and three components of the investors with the shared type
 * registry, one call per type; a new type needs its own line here.
 */
#include "gameplay/investors/register_investors_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/investors/businessman_popup.h"
#include "gameplay/investors/digit_roller.h"
#include "gameplay/investors/investor_config.h"
#include "gameplay/investors/investor_ride_complete_panel.h"
#include "gameplay/investors/investors_config.h"

void GameplayInvestors::RegisterTypes() {
    TypeRegistry::Add<InvestorConfig>();
    TypeRegistry::Add<InvestorsConfig>();
    TypeRegistry::Add<BusinessmanPopup>();
    TypeRegistry::Add<DigitRoller>();
    TypeRegistry::Add<InvestorRideCompletePanel>();
}
