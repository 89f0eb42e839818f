/*
 * Enters the ad service's configs, managers, components and saved records in the type registry,
 * one Add call per type.
 */
#include "monetization/ads/register_ad_types.h"

#include "engine/reflect/type_registry.h"
#include "monetization/ads/ad_free_mode.h"
#include "monetization/ads/ad_free_view_switcher.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/ad_manager_remote_firebase_config.h"
#include "monetization/ads/ad_manager_with_custom_timer.h"
#include "monetization/ads/ads_for_organic_users_manager.h"
#include "monetization/ads/app_lovin_config.h"
#include "monetization/ads/custom_app_lovin_adapter.h"
#include "monetization/ads/no_ads_manager.h"
#include "monetization/ads/reward_button_cooldown.h"
#include "monetization/ads/reward_loading_canvas.h"
#include "monetization/ads/timer_manager.h"

// The function belongs to the global Ads namespace while most of the types live in Velmora::Ads,
// hence the using directive inside it.
void Ads::RegisterTypes() {
    using namespace Velmora::Ads;
    TypeRegistry::Add<AppLovinConfig>();
    TypeRegistry::Add<AdManagerConfig>();
    TypeRegistry::Add<AdManagerRemoteFirebaseConfig>();
    // Only the derived adapter is entered; its base AppLovinAdapter is not.
    TypeRegistry::Add<CustomAppLovinAdapter>();
    TypeRegistry::Add<AdManagerWithCustomTimer>();
    // A nested PersistentData record is a type of its own, so adding its manager does not cover
    // it.
    TypeRegistry::Add<AdManagerWithCustomTimer::PersistentData>();
    TypeRegistry::Add<AdManager>();
    TypeRegistry::Add<AdManager::PersistentData>();
    TypeRegistry::Add<RewardLoadingCanvas>();
    TypeRegistry::Add<AdFreeMode>();
    TypeRegistry::Add<AdFreeMode::PersistentData>();
    TypeRegistry::Add<NoAdsManager>();
    // This class is in the Controllers namespace, which the using directive does not reach, so it
    // is qualified.
    TypeRegistry::Add<Controllers::AdsForOrganicUsersManager>();
    TypeRegistry::Add<TimerManager>();
    TypeRegistry::Add<RewardButtonCooldown>();
    TypeRegistry::Add<AdFreeViewSwitcher>();
}
