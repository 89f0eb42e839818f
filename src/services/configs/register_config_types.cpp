/*
 * Registers the configuration, sprite, audio and balance-table classes in one call, so that data
 * can refer to them by name. It has to run before such data is read.
 */
#include "services/configs/register_config_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/sprite.h"
#include "services/assets/asset_manager.h"
#include "services/audio/audio_config.h"
#include "services/audio/audio_manager.h"
#include "services/configs/composite_parts.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/config_provider.h"
#include "services/configs/initialize_configs_task.h"
#include "services/configs/sprite_dictionary.h"
#include "services/configs/sprite_json_converter.h"
#include "services/configs/type_json_converter.h"
#include "services/configs/type_mappings.h"
#include "services/online-tables/online_config_manager.h"
#include "services/online-tables/online_config_settings.h"
#include "services/online-tables/sheet_config.h"
#include "services/online-tables/table_experiment.h"
#include "services/online-tables/table_experiment_manager.h"
#include "services/online-tables/table_record_converter.h"
#include "services/online-tables/web_service.h"

// Nothing here discovers classes: a new part or config that data should name needs a line of its
// own.
void Services::RegisterConfigTypes() {
    using namespace Velmora::Configs;
    TypeRegistry::Add<Bool>();
    TypeRegistry::Add<Int>();
    // `IntValue` adds no members to `Int` but is a separate class, so it is listed separately.
    TypeRegistry::Add<IntValue>();
    TypeRegistry::Add<Float>();
    TypeRegistry::Add<String>();
    TypeRegistry::Add<Icon>();
    TypeRegistry::Add<Model>();
    TypeRegistry::Add<Notification>();
    TypeRegistry::Add<Bestseller>();
    // `Config` and `TypedConfig` have pure virtual destructors, so they are registered although no
    // object of exactly these classes can exist.
    TypeRegistry::Add<Config>();
    TypeRegistry::Add<TypedConfig>();
    TypeRegistry::Add<ConfigCollection>();
    TypeRegistry::Add<ConfigProvider>();
    TypeRegistry::Add<TypeMappings>();
    // The start-up task holds its converters as a list of objects of the base class, so each entry
    // has to tell which concrete class it is.
    TypeRegistry::Add<ConfigJsonConverter>();
    TypeRegistry::Add<RuntimeConfigJsonConverter>();
    TypeRegistry::Add<TypeJsonConverter>();
    TypeRegistry::Add<Sprite>();
    // Must be readable from the collection, since `SpriteJsonConverter` looks up this singleton
    // for each sprite link.
    TypeRegistry::Add<SpriteDictionary>();
    TypeRegistry::Add<SpriteJsonConverter>();
    TypeRegistry::Add<InitializeConfigsTask>();
    TypeRegistry::Add<AssetManager>();

    // The using directive above does not cover the audio classes, hence the full names.
    TypeRegistry::Add<Game::Audio::AudioTrack>();
    TypeRegistry::Add<Game::Audio::DefaultAudioTrack>();
    TypeRegistry::Add<Game::Audio::RandomizedAudioTrack>();
    TypeRegistry::Add<Game::Audio::AudioConfig>();
    TypeRegistry::Add<Game::Audio::AudioManager>();

    TypeRegistry::Add<TableConfig>();
    TypeRegistry::Add<SheetConfig>();
    TypeRegistry::Add<OnlineConfigBase>();
    TypeRegistry::Add<TableExperiment>();
    TypeRegistry::Add<TableExperimentManager>();
    TypeRegistry::Add<OnlineConfigSettings>();
    TypeRegistry::Add<TableRecordConverter>();
    TypeRegistry::Add<ConfigConverter>();
    TypeRegistry::Add<WebService>();
    TypeRegistry::Add<OnlineConfigManager>();
}
