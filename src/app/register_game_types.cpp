/*
 * Fills the type registry by calling one registration function for each area of the game, so that
 * classes named in data can be found by name. ComposeGame runs it before it binds the services and
 * long before the start-up list reads configs or saves. The areas keep their own lists; this code
 * only decides which of them take part.
 */
#include "app/register_game_types.h"

#include "collection/garage/register_garage_types.h"
#include "collection/merge/register_merge_types.h"
#include "collection/skins/register_skin_types.h"
#include "common/register_types.h"
#include "features/achievements/register_achievement_types.h"
#include "features/cheats/register_cheat_types.h"
#include "features/consent/region/register_region_types.h"
#include "features/consent/register_consent_types.h"
#include "features/freepass/register_free_pass_types.h"
#include "features/race/register_race_types.h"
#include "features/rateus/register_rate_us_types.h"
#include "features/tutorial/register_tutorial_types.h"
#include "features/vip/register_vip_types.h"
#include "flow/home/register_home_types.h"
#include "flow/hud/register_hud_types.h"
#include "flow/level/register_level_flow_types.h"
#include "flow/startup/register_startup_types.h"
#include "flow/ui/register_flow_ui_types.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/hazards/register_hazards_types.h"
#include "gameplay/investors/register_investors_types.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/people/register_people_types.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "gameplay/police/register_police_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/skid_marks/register_skid_marks_types.h"
#include "gameplay/traffic/register_traffic_types.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "monetization/ads/register_ad_types.h"
#include "monetization/analytics/register_analytics_types.h"
#include "monetization/crash/register_crash_types.h"
#include "monetization/remoteconfig/register_remote_config_types.h"
#include "persistence/accounts/register_account_types.h"
#include "persistence/economy/register_economy_types.h"
#include "persistence/save/register_merge_types.h"
#include "persistence/save/register_save_types.h"
#include "services/register_types.h"

// A class that data starts to name is added to its own folder's function, not here. A new folder
// needs both its include and its call; with the include alone the program still builds, but its
// types stay unknown to the registry.
void RegisterGameTypes() {
    // This covers the framework's types only. Its load hooks are a separate step, which
    // ComposeGame takes after the services are bound.
    Framework::RegisterTypes();
    Common::RegisterTypes();
    Services::RegisterTypes();
    Velmora::SaveProgress::RegisterSaveTypes();
    // These are the merge types of the saves, not those of Merge::RegisterTypes further down. The
    // two come from headers of the same name in different folders, and both calls are needed.
    Velmora::SaveProgress::RegisterMergeTypes();
    Persistence::RegisterAccountTypes();
    Persistence::RegisterEconomyTypes();
    Skins::RegisterTypes();
    Merge::RegisterTypes();
    Garage::RegisterTypes();
    Achievements::RegisterTypes();
    Cheats::RegisterTypes();
    // The region types have a registration of their own, which Consent::RegisterTypes below does
    // not replace.
    UCM::RegionUtility::RegisterTypes();
    Vip::RegisterTypes();
    FreePass::RegisterTypes();
    RateUs::RegisterTypes();
    Tutorial::RegisterTypes();
    RaceEvent::RegisterTypes();
    Consent::RegisterTypes();
    Game::RemoteConfig::RegisterTypes();
    // Analytics and Velmora::Analytics are two separate namespaces, so the qualifiers on this line
    // and the next are not interchangeable.
    Analytics::RegisterCrashTypes();
    Velmora::Analytics::RegisterAnalyticsTypes();
    Ads::RegisterTypes();
    GameplayLevel::RegisterTypes();
    GameplayCar::RegisterTypes();
    GameplayPeople::RegisterTypes();
    GameplayTraffic::RegisterTypes();
    GameplayPickups::RegisterTypes();
    GameplayInvestors::RegisterTypes();
    GameplayTurnLeft::RegisterTypes();
    GameplayFeedback::RegisterTypes();
    GameplayPolice::RegisterTypes();
    GameplayHazards::RegisterTypes();
    GameplayRiskyMoment::RegisterTypes();
    GameplaySkidMarks::RegisterTypes();
    FlowLevel::RegisterTypes();
    FlowHome::RegisterTypes();
    FlowHud::RegisterTypes();
    Startup::RegisterTypes();
    Game::FlowUi::RegisterTypes();
}
