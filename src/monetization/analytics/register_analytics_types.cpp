/*
 * Registers the analytics classes with the type registry in one call, from the managers and level
 * readers to the provider adapters and their configs. Saved-state types nested in a manager or
 * adapter get entries of their own beside the class that owns them. A new adapter normally needs
 * two lines here, one for itself and one for its config.
 */
#include "monetization/analytics/register_analytics_types.h"

#include "engine/reflect/type_registry.h"
#include "monetization/ads/ad_analytics.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/car_analytics_reader.h"
#include "monetization/analytics/global_analytics_manager.h"
#include "monetization/analytics/level_analytics_reader.h"
#include "monetization/analytics/providers/af_uninstall_initialization_task.h"
#include "monetization/analytics/providers/app_lovin_analytics_adapter.h"
#include "monetization/analytics/providers/app_metrica_adapter.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/apps_flyer_config.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "monetization/analytics/providers/firebase_analytics_adapter.h"
#include "monetization/analytics/providers/firebase_config.h"
#include "monetization/analytics/providers/tik_tok_adapter.h"
#include "monetization/analytics/providers/tik_tok_adapter_config.h"
#include "monetization/analytics/tutorial_analytics.h"

void Velmora::Analytics::RegisterAnalyticsTypes() {
    // The leading colons matter. This body is looked up from inside Velmora::Analytics, so a plain
    // "Analytics::" would find that namespace and not the global one that holds these managers.
    TypeRegistry::Add<::Analytics::PersistentData>();
    TypeRegistry::Add<::Analytics::AnalyticsManager>();
    TypeRegistry::Add<::Analytics::LevelAnalyticsReader>();
    TypeRegistry::Add<::Analytics::CarAnalyticsReader>();
    TypeRegistry::Add<Velmora::Ads::Analytics::AdAnalytics>();
    // Short qualifiers such as AppMetrica, AppsFlyer, Firebase and AppLovin resolve within
    // Velmora::Analytics, which the function's qualified name opens for lookup.
    TypeRegistry::Add<AppMetrica::AppMetricaConfig>();
    TypeRegistry::Add<AppMetrica::AppMetricaAdapter>();
    TypeRegistry::Add<AppsFlyer::AppsFlyerConfig>();
    TypeRegistry::Add<AppsFlyer::AppsFlyerAdapter>();
    TypeRegistry::Add<AppsFlyer::CustomAppsFlyerAdapter>();
    TypeRegistry::Add<AppsFlyer::AppsFlyerCallbackListener>();
    TypeRegistry::Add<Game::AFUninstallInitializationTask>();
    TypeRegistry::Add<Firebase::FirebaseConfig>();
    TypeRegistry::Add<Firebase::FirebaseAnalyticsAdapter>();
    TypeRegistry::Add<Game::TikTokAdapterConfig>();
    TypeRegistry::Add<Game::TikTokAdapter>();
    TypeRegistry::Add<Game::GlobalAnalyticsManager>();
    // Registering the outer class does not cover its nested type, hence the separate entry.
    TypeRegistry::Add<Game::GlobalAnalyticsManager::PersistentData>();
    TypeRegistry::Add<::TutorialAnalytics>();
    TypeRegistry::Add<AppLovin::AppLovinAnalyticsAdapter>();
    TypeRegistry::Add<AppLovin::AppLovinAnalyticsAdapter::PersistentData>();
}
