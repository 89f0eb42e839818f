#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/exceptions.h"
#include "engine/reflect/type.h"
#include "services/configs/config.h"

class IAssetManager;

namespace Velmora::Configs {

class ConfigCollection;

/// Finds configs by id and by exact class. Asking for a base class or an interface finds nothing: a config is found as
/// what it is. Ready once `ConfigProvider::Initialize` has run.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    /// The searchable config of that id; null for an empty id; `KeyNotFoundException` for an id not indexed.
    virtual Config* Get(std::string_view uid) = 0;
    /// Null when the id is empty or not indexed.
    virtual Config* TryGet(std::string_view uid) = 0;
    /// The singleton of exactly that class, or null.
    virtual Config* TryGetSingleton(const Type& type) = 0;
    /// The searchable configs of exactly that class, in collection order.
    virtual std::vector<Config*> GetAll(const Type& type) = 0;
    /// Every searchable config, in collection order.
    virtual std::vector<Config*> GetAll() = 0;

    /// `Get(uid)` as a T; `InvalidCastException` for a config of another class.
    template <class T>
    T* Get(std::string_view uid) {
        Config* config = Get(uid);
        if (!config) return nullptr;
        auto* typed = dynamic_cast<T*>(config);
        if (!typed) throw InvalidCastException("the config '" + std::string(uid) + "' is not a " + TypeOf<T>().Name());
        return typed;
    }
    /// The singleton of exactly T; `KeyNotFoundException` when there is none.
    template <class T>
    T& Get() {
        if (T* config = TryGet<T>()) return *config;
        throw KeyNotFoundException("there is no single config of the class " + TypeOf<T>().Name());
    }
    template <class T>
    T* TryGet() {
        return dynamic_cast<T*>(TryGetSingleton(TypeOf<T>()));
    }
    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> all;
        for (Config* config : GetAll(TypeOf<T>())) all.push_back(static_cast<T*>(config));
        return all;
    }
};

/// Loads "ConfigCollection" from the asset group "Configs" at start-up and indexes it; the collection stays loaded for
/// the whole run and owns the configs.
class ConfigProvider final : public Object, public IConfigProvider, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;

    /// Runs once: a second run meets its own entries as duplicates. Two searchable configs with one id or two
    /// singletons of one class throw `DuplicateKeyException`, and what was indexed before stays.
    Task<> Initialize() override;
    /// Indexes a collection that the caller has at hand, and keeps it.
    void Index(std::shared_ptr<ConfigCollection> collection);

    Config* Get(std::string_view uid) override;
    Config* TryGet(std::string_view uid) override;
    Config* TryGetSingleton(const Type& type) override;
    std::vector<Config*> GetAll(const Type& type) override;
    std::vector<Config*> GetAll() override;

    using IConfigProvider::Get;
    using IConfigProvider::GetAll;
    using IConfigProvider::TryGet;

    static constexpr std::string_view Group = "Configs";
    static constexpr std::string_view Address = "ConfigCollection";

private:
    IAssetManager* _assetManager = nullptr;
    std::shared_ptr<ConfigCollection> _collection;
    std::map<std::string, Config*, std::less<>> _searchableConfigsById;
    /// Collection order, for `GetAll()`.
    std::vector<Config*> _searchableConfigs;
    std::unordered_map<const Type*, std::vector<Config*>> _searchableConfigsByType;
    std::unordered_map<const Type*, Config*> _singletonConfigs;
};

}  // namespace Velmora::Configs
