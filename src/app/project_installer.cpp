#include "app/project_installer.h"

#include "collection/skins/character_skins_manager.h"
#include "common/conditions/condition_manager.h"
#include "common/factory/object_creator.h"
#include "engine/inject/container.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/gameplay_session_manager.h"
#include "flow/pending/pending_free_pass_manager.h"
#include "flow/pending/pending_rate_us_manager.h"
#include "flow/pending/pending_tutorial_manager.h"
#include "framework/tags/tag_manager.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"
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

void BindCoreServices(Container& container) {
    container.Bind<PendingRateUsManager>();
    container.Bind<CharacterSkinsManager>();
    container.Bind<InitializationManager>();
    container.Bind<Game::LegacySaveLoader>();
    container.Bind<Velmora::Time::TimeManager>();
    container.Bind<Game::RemoteConfig::RemoteConfigFirebaseManager>();
    container.Bind<Velmora::Configs::ConfigProvider>();
    container.Bind<AssetManager>();
    container.Bind<ApplicationIdentityManager>();
}

void BindJsonConverters(Container& container) {
    container.Bind<Velmora::Configs::TypeMappings>();
    container.BindTo<Velmora::Configs::ExtendedJsonConverter, Velmora::Configs::ConfigJsonConverter>();
    container.Bind<Velmora::Configs::TypeJsonConverter>();
}

void BindFurtherServices(Container& container) {
    container.Bind<Velmora::Factory::ObjectCreator>();
    container.Bind<WebService>();
    container.Bind<InternetConnectionManager>();
    container.Bind<Game::Audio::AudioManager>();
    container.Bind<Velmora::Tags::TagManager>();
    container.Bind<Velmora::Conditions::ConditionManager>();
    container.Bind<PendingFreePassManager>();
    container.Bind<GameplaySessionManager>();
    container.Bind<BillsCollectedManager>();
}

}  // namespace

void ProjectInstaller::InstallBindings(Container& container) {
    BindCoreServices(container);
    // Pause, resume and quit reach the services through it from the first frame on.
    container.Bind<AppCallbacksProvider>(As::Interfaces).Eager();
    BindJsonConverters(container);
    BindFurtherServices(container);
    container.Bind<PendingTutorialManager>();
}

}  // namespace Scripts::Initialization
