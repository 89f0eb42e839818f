/*
 * Fills the service container with the game's long-lived services. InstallBindings is the way in:
 * ComposeGame calls it once, after the type registry is filled, and it passes the container
 * through local helpers grouped by theme, then adds the yield instructions, tutorials, system
 * messages, rewards and cheats. A plain binding only tells the container how to make a service;
 * the object itself waits for its first request, unless the binding is marked Eager. The root
 * object goes along to the helpers that may put services into the scene, so it has to outlive
 * scene changes before it gets here.
 */
#include "app/project_installer.h"

#include "collection/garage/garage_manager.h"
#include "collection/garage/inventory_car_reward_receiver.h"
#include "collection/garage/random_car_from_pool_reward_receiver.h"
#include "collection/garage/random_car_reward_receiver.h"
#include "collection/merge/inventory_merge_item_reward_receiver.h"
#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_manager.h"
#include "collection/merge/random_merge_item_reward_receiver.h"
#include "collection/skins/character_skins_manager.h"
#include "common/conditions/condition_manager.h"
#include "common/factory/object_creator.h"
#include "common/fsm/game_state_machine.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/inject/container.h"
#include "features/achievements/achievement_manager.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/game_services_achievement_provider.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/cheats/bind_cheats.h"
#include "features/consent/consent_forms.h"
#include "features/freepass/free_pass_manager.h"
#include "features/freepass/free_pass_stage_reward_receiver.h"
#include "features/rateus/rate_us_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/vip/vip_manager.h"
#include "flow/startup/bootstrap_state.h"
#include "flow/startup/scene_manager.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/settings_manager.h"
#include "flow/ui/system_message_manager.h"
#include "framework/tags/tag_manager.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/ads/ad_analytics.h"
#include "monetization/ads/ad_free_mode.h"
#include "monetization/ads/ad_manager_with_custom_timer.h"
#include "monetization/ads/ads_for_organic_users_manager.h"
#include "monetization/ads/custom_app_lovin_adapter.h"
#include "monetization/ads/no_ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/car_analytics_reader.h"
#include "monetization/analytics/global_analytics_manager.h"
#include "monetization/analytics/level_analytics_reader.h"
#include "monetization/analytics/providers/app_lovin_analytics_adapter.h"
#include "monetization/analytics/providers/app_metrica_adapter.h"
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "monetization/analytics/providers/firebase_analytics_adapter.h"
#include "monetization/analytics/providers/tik_tok_adapter.h"
#include "monetization/analytics/tutorial_analytics.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/crash/firebase_crashlytics_reporter.h"
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_item_reward_receiver.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/legacy_save_loader.h"
#include "services/app/app_callbacks_provider.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/assets/asset_manager.h"
#include "services/audio/audio_manager.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/config_provider.h"
#include "services/configs/type_json_converter.h"
#include "services/configs/type_mappings.h"
#include "services/initialization/initialization_manager.h"
#include "services/online-tables/web_service.h"
#include "services/time/time_manager.h"

namespace Scripts::Initialization {

namespace {

// A plain Bind makes a service reachable both under its own class and under its interfaces. Since
// such a binding makes nothing yet, a service may depend on one that is bound further down,
// provided that nobody requests it before InstallBindings has returned.
void BindCoreServices(Container& container) {
    container.Bind<RateUsManager>();
    // The garage's CarDisplayPanelControl requires this one as ICharacterSkinsManager and uses the
    // pointer without testing it, so the binding cannot be dropped or narrowed to As::Self.
    container.Bind<CharacterSkinsManager>();
    container.Bind<LevelProgressManager>();
    container.Bind<Game::TurnLeftProgressManager>();
    // ComposeGame resolves this by its class straight after the bindings, to hang the sound player
    // and the debug panel on its OnComplete. Both listeners need the same object that later runs
    // the start-up list.
    container.Bind<InitializationManager>();
    container.Bind<Game::LegacySaveLoader>();
    container.Bind<Velmora::Time::TimeManager>();
    container.Bind<Game::RemoteConfig::RemoteConfigFirebaseManager>();
    // Its own type only: the plain provider stays the game's config provider.
    container.Bind<Velmora::FirebaseManager::FirebaseABGroupConfigProvider>(As::Self);
    container.Bind<Velmora::Configs::ConfigProvider>();
    container.Bind<AssetManager>();
    container.Bind<ApplicationIdentityManager>();
}

/// The order of the adapters is the order in which events and ad revenue reach them.
void BindAdapters(Container& container) {
    // As::Self keeps the listener out of requests made by interface, so whoever needs it has to
    // name this class.
    container.Bind<Velmora::Analytics::AppsFlyer::AppsFlyerCallbackListener>(As::Self);
    // Moving one of these lines changes who hears of an event first: as they stand, TikTokAdapter
    // gets it before AppMetricaAdapter, and CustomAppsFlyerAdapter before
    // FirebaseAnalyticsAdapter. A new adapter belongs at the place in the row where it should be
    // served.
    container.Bind<Game::TikTokAdapter>();
    container.Bind<Velmora::Analytics::AppMetrica::AppMetricaAdapter>();
    container.Bind<Velmora::Analytics::AppsFlyer::CustomAppsFlyerAdapter>();
    container.Bind<Velmora::Analytics::Firebase::FirebaseAnalyticsAdapter>();
    container.Bind<Velmora::Analytics::AppLovin::AppLovinAnalyticsAdapter>();
    container.Bind<Analytics::FirebaseCrashlyticsReporter>();
    // Unlike the reporter above it, the updater answers to its own class alone, so a request for
    // an interface never turns it up.
    container.Bind<Analytics::CrashlyticsContextUpdater>(As::Self);
    // What the game analytics reads of the level and the car.
    container.Bind<Analytics::LevelAnalyticsReader>(As::Interfaces);
    // The reverse of As::Self: users ask for the interface, and a request for the reader's own
    // class finds no binding. That keeps the analytics code from depending on the concrete reader.
    container.Bind<Analytics::CarAnalyticsReader>(As::Interfaces);
    container.Bind<Analytics::AnalyticsManager>();
    container.Bind<MergeAnalytics>();
    container.Bind<Velmora::Ads::Analytics::AdAnalytics>();
    container.Bind<TutorialAnalytics>();
    container.Bind<Game::GlobalAnalyticsManager>();
}

/// Pause, resume and quit reach the services through it from the first frame on.
void BindAppCallbacksProvider(Container& container) {
    // Eager has the provider made without waiting for a request. Made on demand, it would miss a
    // pause or a quit that came before somebody first asked for it.
    container.Bind<AppCallbacksProvider>(As::Interfaces).Eager();
}

void BindJsonConverters(Container& container) {
    container.Bind<Velmora::Configs::TypeMappings>();
    // This binding names two types, the one that is asked for and the one that answers, so the
    // order of the arguments matters. The converters on either side are bound under their own
    // names.
    container.BindTo<Velmora::Configs::ExtendedJsonConverter, Velmora::Configs::ConfigJsonConverter>();
    container.Bind<Velmora::Configs::TypeJsonConverter>();
}

// The root is needed here for the back button manager alone; the other bindings of this group name
// no scene object. None of them is made here, so their order does not have to follow who depends
// on whom.
void BindFurtherServices(Container& container, SceneObject& root) {
    container.Bind<Velmora::Factory::ObjectCreator>();
    container.Bind<Scripts::Scenes::SceneManager>();
    container.Bind<WebService>();
    container.Bind<InternetConnectionManager>();
    // The ad-free mode is what the ad services and the attribution adapter ask before anything else.
    container.Bind<Velmora::Ads::AdFreeMode>();
    container.Bind<Velmora::Ads::CustomAppLovinAdapter>();
    container.Bind<Velmora::Ads::AdManagerWithCustomTimer>();
    container.Bind<Velmora::Vip::VipManager>();
    // This service lives on a scene object of its own, created under the root. Because ComposeGame
    // keeps the root across scenes, the manager survives each scene change with it; under an
    // ordinary scene object it would go when that scene does. Eager makes it without a first
    // request.
    container.Bind<Game::BackButton::BackButtonManager>().OnNewObject("BackButtonManager", root).Eager();
    container.Bind<Controllers::AdsForOrganicUsersManager>();
    container.Bind<Velmora::Ads::NoAdsManager>();
    container.Bind<BootstrapState>();
    container.Bind<Velmora::FSM::GameStateMachine>();
    container.Bind<Velmora::Inventory::InventoryItemFactory>();
    container.Bind<Velmora::Inventory::InventoryManager>();
    container.Bind<Velmora::Currency::WalletManager>();
    container.Bind<Game::Audio::AudioManager>();
    container.Bind<Game::Settings::SettingsManager>();
    // The garage's buttons and its drag control ask for this as an optional IHapticFeedbackManager
    // and test the pointer before use. Without the binding they would go on working, only without
    // haptics, and no error would point to the cause.
    container.Bind<HapticFeedbackManager>();
    container.Bind<Controllers::Merge::MergeManager>();
    container.Bind<Velmora::Tags::TagManager>();
    container.Bind<Velmora::Conditions::ConditionManager>();
    container.Bind<GarageManager>();
    container.Bind<Velmora::Achievements::AchievementManager>();
    container.Bind<FreePassManager>();
    container.Bind<Velmora::Achievements::GameServicesAchievementProvider>();
    container.Bind<KeysManager>();
    container.Bind<GameplaySessionManager>();
    container.Bind<BillsCollectedManager>();
    // The settings' privacy buttons reach the consent manager, which is made on first use, through this.
    container.Bind<UCM::ConsentForms>(As::Interfaces);
}

/// The reward service and the receivers it hands each kind of reward to.
void BindRewards(Container& container) {
    container.Bind<Velmora::Rewards::RewardManager>();
    // A receiver takes part only if it is bound here, so a new kind of reward needs a line in this
    // list as well as its class.
    container.Bind<Velmora::Inventory::InventoryItemRewardReceiver>();
    container.Bind<Velmora::Currency::CurrencyRewardReceiver>();
    container.Bind<InventoryCarRewardReceiver>();
    container.Bind<RandomCarFromPoolRewardReceiver>();
    container.Bind<RandomCarRewardReceiver>();
    container.Bind<Game::RandomMergeItemRewardReceiver>();
    container.Bind<InventoryMergeItemRewardReceiver>();
    container.Bind<FreePassStageRewardReceiver>();
}

}  // namespace

// Expects a root on which KeepAcrossScenes has already been called, and a container nobody has
// resolved these services from. It is meant to run once per container, since a second run would
// register all the services again.
void ProjectInstaller::InstallBindings(Container& container, SceneObject& root) {
    BindCoreServices(container);
    BindAdapters(container);
    BindAppCallbacksProvider(container);
    BindJsonConverters(container);
    BindFurtherServices(container, root);
    Velmora::YieldInstructions::YieldInstructionsUtility::BindYieldInstructions(container, root);
    // ComposeGame binds the MergeCellViews that the tutorials rely on only after this method has
    // returned. That works because this line makes no manager yet; marking it Eager could ask for
    // the views too soon.
    container.Bind<TutorialManager>();
    container.Bind<UI::InfoDialog::SystemMessageManager>();
    BindRewards(container);
    // ComposeGame asks the container afterwards whether a DebugPanel is bound, and shows the
    // panel's screen only then. This call therefore has to be over before that question, and a
    // build that binds no panel simply gets no screen.
    Quorrel::Cheats::BindCheats(container, root);
}

}  // namespace Scripts::Initialization
