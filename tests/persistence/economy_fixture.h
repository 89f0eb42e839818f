#pragma once

// A save service kept in memory that writes records the way the save files hold them, and the configs of a small
// economy, for the wallet, inventory and reward tests.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type_registry.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_item.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/register_economy_types.h"
#include "persistence/save/migrator_registry.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/config_provider.h"
#include "services/configs/extended_json_converter.h"
#include "services/configs/register_config_types.h"
#include "services/initialization/initialization_manager.h"
#include "support/engine_test.h"

namespace EconomyTest {

/// The start-up list, already over: a test fires its end when the services are bound.
class StartUp final : public Object, public IInitializationManager {
public:
    Velmora::DisposableActions::DisposableAction<float>& OnProgressChanged() override { return _progress; }
    Velmora::DisposableActions::DisposableAction<>& OnComplete() override { return _complete; }
    Task<> Execute() override { return CompletedTask(); }

private:
    Velmora::DisposableActions::DisposableAction<float> _progress;
    Velmora::DisposableActions::DisposableAction<> _complete;
};

/// Holds every record as its file would: staging turns a dirty record into JSON with the version of its migrations
/// and the application's version, and a first read runs the migrations and builds the record from that JSON.
class MemoryProgressManager final : public Object, public Velmora::SaveProgress::IProgressManager {
public:
    explicit MemoryProgressManager(const JsonOptions& options) : _serializer(options) {}

    /// The migrations that stored records of a type go through.
    void AddMigrator(Velmora::SaveProgress::IMigrator& migrator) { _steps[&migrator.DataType()] = migrator.Steps(); }

    /// Files of the key as staged or as found at start.
    std::map<std::string, JsonValue> files;
    std::map<std::string, int> dirtyMarks;

    std::string FileText(const std::string& key) const { return files.at(key).dump(); }

    bool Enabled() const override { return true; }
    bool FirstLaunch() const override { return false; }
    bool HasKey(const Velmora::SaveProgress::ProgressKey& key) override { return files.contains(key.Value()); }
    bool TryGetValue(const Velmora::SaveProgress::ProgressKey& key, const Type& type,
                     std::shared_ptr<Object>& result) override {
        if (auto found = _live.find(key.Value()); found != _live.end()) {
            result = found->second;
            return true;
        }
        auto file = files.find(key.Value());
        if (file == files.end()) {
            result = nullptr;
            return false;
        }
        JsonValue json = file->second;
        if (auto steps = _steps.find(&type); steps != _steps.end()) {
            const std::size_t from = json.value("$Version", std::size_t(0));
            for (std::size_t i = from; i < steps->second.size(); i++) json = steps->second[i](std::move(json));
        }
        result = _serializer.Create(json, type);
        _live[key.Value()] = result;
        return true;
    }
    bool HasQuarantinedData(std::string_view) const override { return false; }
    bool IsLoadedDegraded(std::string_view) const override { return false; }
    std::shared_ptr<Object> GetOrCreateValue(const Velmora::SaveProgress::ProgressKey& key, const Type& type,
                                             const std::function<std::shared_ptr<Object>()>& factory) override {
        std::shared_ptr<Object> found;
        if (TryGetValue(key, type, found)) return found;
        SetValue(key, factory());
        return _live.at(key.Value());
    }
    void SetValue(const Velmora::SaveProgress::ProgressKey& key, std::shared_ptr<Object> value) override {
        _live[key.Value()] = std::move(value);
        SetDirty(key);
    }
    void SetDirty(const Velmora::SaveProgress::ProgressKey& key) override {
        if (!_live.contains(key.Value())) return;
        _dirty.insert(key.Value());
        dirtyMarks[key.Value()]++;
    }
    void Remove(const Velmora::SaveProgress::ProgressKey& key) override {
        _live.erase(key.Value());
        files.erase(key.Value());
    }
    Task<> RemoveAll() override {
        _live.clear();
        files.clear();
        return CompletedTask();
    }
    void StageAndCommitChanges() override {
        for (const std::string& key : std::exchange(_dirty, {})) {
            const Object& record = *_live.at(key);
            JsonValue json = _serializer.ToJson(record);
            if (auto steps = _steps.find(&record.GetType()); steps != _steps.end())
                json["$Version"] = steps->second.size();
            json["$appVersion"] = "1.0.0";
            files[key] = std::move(json);
        }
    }
    void Enable() override {}
    void Disable() override {}
    Task<> ForcePushAll() override { return CompletedTask(); }

private:
    JsonSerializer _serializer;
    std::map<std::string, std::shared_ptr<Object>> _live;
    std::set<std::string> _dirty;
    std::map<const Type*, std::vector<Velmora::SaveProgress::MigrationStep>> _steps;
};

/// An item kind whose stacks are plain items.
class GearConfig final : public Velmora::Inventory::InventoryItemConfig<void> {
public:
    BOOST_DESCRIBE_CLASS(GearConfig, (Velmora::Inventory::InventoryItemConfig<void>), (), (), ())
};

class CarConfig;
/// An item class of the game's own, as the garage has.
class CarItem : public Velmora::Inventory::InventoryItem<CarConfig> {
public:
    int initializations = 0;
    BOOST_DESCRIBE_CLASS(CarItem, (Velmora::Inventory::InventoryItem<CarConfig>), (), (), ())

protected:
    void OnInitialized() override { initializations++; }
};
/// A class below it, whose changes its listeners do not hear.
class SportsCarItem final : public CarItem {
public:
    BOOST_DESCRIBE_CLASS(SportsCarItem, (CarItem), (), (), ())
};

class CarConfig final : public Velmora::Inventory::InventoryItemConfig<CarItem> {
public:
    BOOST_DESCRIBE_CLASS(CarConfig, (Velmora::Inventory::InventoryItemConfig<CarItem>), (), (), ())
};
class SportsCarConfig final : public Velmora::Inventory::InventoryItemConfig<SportsCarItem> {
public:
    BOOST_DESCRIBE_CLASS(SportsCarConfig, (Velmora::Inventory::InventoryItemConfig<SportsCarItem>), (), (), ())
};

inline constexpr const char* CashId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0001";
inline constexpr const char* GemsId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0002";
inline constexpr const char* GearId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0003";
inline constexpr const char* CarId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0004";
inline constexpr const char* SportsCarId = "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0005";

/// The engine, the economy's classes, a cash currency in "meta", gems in "premium", a gear kind stacking 10 × 3, a car
/// kind without limits and its sports twin, and a save service in memory over which services can restart.
class EconomyFixture : public EngineTest {
protected:
    EconomyFixture() {
        Services::RegisterConfigTypes();
        Persistence::RegisterEconomyTypes();
        TypeRegistry::Add<GearConfig>("Test.GearConfig");
        TypeRegistry::Add<CarItem>("Test.CarItem");
        TypeRegistry::Add<SportsCarItem>("Test.SportsCarItem");
        TypeRegistry::Add<CarConfig>("Test.CarConfig");
        TypeRegistry::Add<SportsCarConfig>("Test.SportsCarConfig");
        collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        cash = Add<Velmora::Currency::CurrencyConfig>(*collection, CashId);
        cash->WalletId = "meta";
        cash->Type = Velmora::Currency::CurrencyType::Soft;
        gems = Add<Velmora::Currency::CurrencyConfig>(*collection, GemsId);
        gems->WalletId = "premium";
        gear = Add<GearConfig>(*collection, GearId);
        gear->MaxStackSize = 10;
        gear->MaxStackCount = 3;
        car = Add<CarConfig>(*collection, CarId);
        sportsCar = Add<SportsCarConfig>(*collection, SportsCarId);
        provider.Index(collection);
        converter.SetProvider(&provider);
        progress = std::make_shared<MemoryProgressManager>(converters.Options());
    }

    /// A save service that finds the files of the one before, as after a restart.
    std::shared_ptr<MemoryProgressManager> Restarted() const {
        auto next = std::make_shared<MemoryProgressManager>(converters.Options());
        next->files = progress->files;
        return next;
    }

    template <class T>
    static T* Add(Velmora::Configs::ConfigCollection& collection, const char* id) {
        auto config = std::make_unique<T>();
        config->Id.Value = id;
        T* added = config.get();
        collection.Configs.push_back(std::move(config));
        return added;
    }

    /// Kept here too, so that a test may index a second collection beside it.
    std::shared_ptr<Velmora::Configs::ConfigCollection> collection;
    Velmora::Configs::ConfigProvider provider;
    Velmora::Configs::ConfigJsonConverter converter;
    Velmora::Configs::JsonConverters converters{{&converter}};
    std::shared_ptr<MemoryProgressManager> progress;
    Velmora::Currency::CurrencyConfig* cash = nullptr;
    Velmora::Currency::CurrencyConfig* gems = nullptr;
    GearConfig* gear = nullptr;
    CarConfig* car = nullptr;
    SportsCarConfig* sportsCar = nullptr;
};

}  // namespace EconomyTest
