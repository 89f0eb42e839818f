/*
 * Loads one collection and builds lookup tables over it: by id, by exact class, and for
 * singletons. The tables hold raw pointers to configs that the collection owns, so the provider
 * keeps the collection as well. Until indexing has run, the tables are empty and lookups find
 * nothing.
 */
#include "services/configs/config_provider.h"

#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"

namespace Velmora::Configs {

void ConfigProvider::Inject(Injector& inject) {
    inject(_assetManager);
}

Task<> ConfigProvider::Initialize() {
    auto collection = co_await _assetManager->LoadAsset<ConfigCollection>(std::string(Group), std::string(Address));
    Index(std::move(collection));
}

void ConfigProvider::Index(std::shared_ptr<ConfigCollection> collection) {
    _collection = std::move(collection);
    for (const auto& config : _collection->Configs) {
        if (!config) continue;
        // A failure here is logged and caught, so the config is still indexed below and can be
        // found.
        try {
            config->Extensions.OnAfterDeserialize();
        } catch (const Exception& error) {
            Log::Error("The extensions of the config '{}' cannot be indexed: {}", config->IdText(), error.what());
        }
        // The key is the object's run-time class. A `SpriteDictionary`, for example, is filed
        // under its own class and is not found by asking for `TypedConfig`.
        const Type& type = config->GetType();
        if (dynamic_cast<ISearchableConfig*>(config.get())) {
            const std::string& id = config->IdText();
            // `emplace` does not overwrite: for a repeated id the first config stays in the table
            // and the throw ends indexing.
            if (!_searchableConfigsById.emplace(id, config.get()).second)
                throw DuplicateKeyException("two configs have the id '" + id + "'");
            _searchableConfigs.push_back(config.get());
            _searchableConfigsByType[&type].push_back(config.get());
        }
        // Tested apart from the searchable case, so a config with both interfaces lands in both
        // sets of tables.
        if (dynamic_cast<ISingletonConfig*>(config.get()))
            if (!_singletonConfigs.emplace(&type, config.get()).second)
                throw DuplicateKeyException("two single configs are of the class " + type.Name());
    }
}

Config* ConfigProvider::Get(std::string_view uid) {
    // An empty id means "no link" and gives null; a filled id that is not indexed is an error.
    if (uid.empty()) return nullptr;
    auto found = _searchableConfigsById.find(uid);
    if (found == _searchableConfigsById.end())
        throw KeyNotFoundException("no config has the id '" + std::string(uid) + "'");
    return found->second;
}

Config* ConfigProvider::TryGet(std::string_view uid) {
    if (uid.empty()) return nullptr;
    auto found = _searchableConfigsById.find(uid);
    return found == _searchableConfigsById.end() ? nullptr : found->second;
}

Config* ConfigProvider::TryGetSingleton(const Type& type) {
    auto found = _singletonConfigs.find(&type);
    return found == _singletonConfigs.end() ? nullptr : found->second;
}

std::vector<Config*> ConfigProvider::GetAll(const Type& type) {
    auto found = _searchableConfigsByType.find(&type);
    return found == _searchableConfigsByType.end() ? std::vector<Config*>{} : found->second;
}

std::vector<Config*> ConfigProvider::GetAll() {
    return _searchableConfigs;
}

}  // namespace Velmora::Configs
