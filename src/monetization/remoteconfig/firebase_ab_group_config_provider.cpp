/*
 * Settles the player's A/B group and then builds the tables from which configs are served.
 * Initialize takes the group from the saved data when it is forced and from the remote
 * configuration otherwise; both ways end in ConfigsInitialize. That method loads the collection,
 * injects its configs and hands the chosen ones to Register, which fills the tables the getters
 * read. Those tables hold plain pointers, and _collection keeps the configs behind them alive.
 */
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"

#include <algorithm>
#include <cctype>

#include "common/factory/object_creator.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "monetization/remoteconfig/remote_config_firebase_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_collection.h"

namespace Velmora::FirebaseManager {

namespace {

// An empty text counts as blank, since all_of holds for no characters. The lambda takes unsigned
// char because std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void FirebaseABGroupConfigProvider::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_gameAnalytics, _progressManager, _remoteConfig, _objectCreator, _crashlytics, _assetManager);
}

Task<> FirebaseABGroupConfigProvider::Initialize() {
    _persistentData = _progressManager->GetOrCreateValue<PersistentData>(std::string(SAVE_KEY));
    if (_persistentData->ForceChanged) {
        // Passed by value, so the coroutine works on its own copy and not on the field SetABGroup
        // assigns. The group equals the saved one, so analytics hears of no change.
        co_await ForseChangeABGroup(_persistentData->AB_Group);
        co_return;
    }
    SetABGroup(_remoteConfig->GetString(Game::RemoteConfig::RemoteConfigFirebaseManager::AbGroupKey,
                                        std::string(LocalConfigGroup)));
    co_await ConfigsInitialize();
}

Task<> FirebaseABGroupConfigProvider::ForseChangeABGroup(std::string group) {
    SetABGroup(group);
    co_await ConfigsInitialize();
    // Set after the load, so a load that throws leaves the flag as it was.
    _persistentData->ForceChanged = true;
    SetDirty();
}

void FirebaseABGroupConfigProvider::DisableForceChangedGroup() {
    _persistentData->ForceChanged = false;
    SetDirty();
}

void FirebaseABGroupConfigProvider::SetABGroup(const std::string& group) {
    if (IsBlank(group)) return;
    // This refers to the field itself, so both events must go out before the assignment below.
    // From "a" to "b" they are remove "a", add "b"; with nothing saved, just add "b".
    const std::string& saved = _persistentData->AB_Group;
    if (saved != group) {
        if (!saved.empty()) _gameAnalytics->ChangeAbGroup(saved, "remove");
        _gameAnalytics->ChangeAbGroup(group, "add");
    }
    _persistentData->AB_Group = group;
    SetDirty();
    ::Log::Info("[Firebase] Remote Config Values\nab_group = {}\n", group);
}

Task<> FirebaseABGroupConfigProvider::ConfigsInitialize() {
    // Cleared before the load, because the pointers lead into the collection that is about to be
    // replaced.
    _configsById.clear();
    _configsByType.clear();
    _registered.clear();
    // The collection the plain provider has loaded: one load a group, so both hand out the same configs.
    _collection = co_await _assetManager->LoadAsset<Configs::ConfigCollection>(
        std::string(Configs::ConfigProvider::Group), std::string(Configs::ConfigProvider::Address));

    // A first pass groups the configs by class, because the choice below must know of configs that
    // come later.
    std::unordered_map<const Type*, std::vector<Configs::Config*>> byType;
    for (const auto& config : _collection->Configs) {
        if (!config) continue;
        _objectCreator->InjectInstance(*config);
        byType[&config->GetType()].push_back(config.get());
    }

    const std::string& group = _persistentData->AB_Group;
    for (const auto& config : _collection->Configs) {
        if (!config) continue;
        // With configs of one class for "a", "b" and "local_config", a player in "b" gets the "b"
        // one and a player in "c" the "local_config" one.
        if (const auto* abConfig = dynamic_cast<const Configs::IABGroupConfig*>(config.get())) {
            const std::string& id = abConfig->GetABGroupId();
            if (std::ranges::find(_possibleAbGroup, id) == _possibleAbGroup.end()) _possibleAbGroup.push_back(id);
            if (id == group) {
                Register(*config);
                continue;
            }
            const std::vector<Configs::Config*>& sameType = byType[&config->GetType()];
            const bool groupHasOne = std::ranges::any_of(sameType, [&](Configs::Config* other) {
                const auto* each = dynamic_cast<const Configs::IABGroupConfig*>(other);
                return each && each->GetABGroupId() == group;
            });
            if (!groupHasOne && id == LocalConfigGroup) Register(*config);
            continue;
        }
        // A duplicate among the plain configs is logged and reported, and the loop goes on; the
        // first one registered stays.
        try {
            Register(*config);
        } catch (const std::exception& error) {
            ::Log::Error("Error in config {}, {}", config->IdText(), error.what());
            _crashlytics->RecordException(std::current_exception());
        }
    }
}

void FirebaseABGroupConfigProvider::Register(Configs::Config& config) {
    const std::string& id = config.IdText();
    // Both checks come before the first insertion, so a refused config leaves no trace in the
    // tables.
    if (_configsById.contains(id)) throw DuplicateKeyException("two configs have the id '" + id + "'");
    const bool single = dynamic_cast<Configs::ISingletonConfig*>(&config) != nullptr;
    if (single && _configsByType.contains(&config.GetType()))
        throw DuplicateKeyException("two single configs are of the class " + config.GetType().Name());
    _configsById.emplace(id, &config);
    if (single) _configsByType.emplace(&config.GetType(), &config);
    _registered.push_back(&config);
}

// An empty id means no config and gives null; an unknown id throws here but gives null in TryGet.
Configs::Config* FirebaseABGroupConfigProvider::Get(std::string_view uid) {
    if (uid.empty()) return nullptr;
    auto found = _configsById.find(uid);
    if (found == _configsById.end()) throw KeyNotFoundException("no config has the id '" + std::string(uid) + "'");
    return found->second;
}

Configs::Config* FirebaseABGroupConfigProvider::TryGet(std::string_view uid) {
    if (uid.empty()) return nullptr;
    auto found = _configsById.find(uid);
    return found == _configsById.end() ? nullptr : found->second;
}

Configs::Config* FirebaseABGroupConfigProvider::TryGetSingleton(const Type& type) {
    auto found = _configsByType.find(&type);
    return found == _configsByType.end() ? nullptr : found->second;
}

std::vector<Configs::Config*> FirebaseABGroupConfigProvider::GetAll(const Type& type) {
    std::vector<Configs::Config*> all;
    for (Configs::Config* config : _registered)
        if (&config->GetType() == &type) all.push_back(config);
    return all;
}

std::vector<Configs::Config*> FirebaseABGroupConfigProvider::GetAll() {
    return _registered;
}

void FirebaseABGroupConfigProvider::SetDirty() {
    _progressManager->SetDirty(std::string(SAVE_KEY));
}

}  // namespace Velmora::FirebaseManager
