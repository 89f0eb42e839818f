// One save file as a launch finds it: the bytes are the file of the save service's own record and of the wallet,
// inventory and rewards, read from the account's folder by the local storage, parsed and versioned by the save
// service, and built into each record's class through its container and serializer, then written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/factory/object_creator.h"
#include "common/register_types.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "framework/register_types.h"
#include "memory_files.h"
#include "persistence/accounts/register_account_types.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/register_economy_types.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/progress_manager_fixture.h"
#include "persistence/save/initialize_progress_task.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/progress_config.h"
#include "persistence/save/register_merge_types.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_json_converter.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"

namespace {

using namespace Velmora::SaveProgress;

const std::filesystem::path DataFolder = "/fuzz";
const std::filesystem::path SaveFolder = DataFolder / "Saves.Guest.Guest";

Engine* engine = nullptr;
MemoryFiles* files = nullptr;
std::shared_ptr<Velmora::Configs::ConfigCollection> configs;

void ReadAs(ProgressManager& saves, const std::string& key, const Type& type) {
    auto record = saves.GetOrCreateValue(key, type, [&] { return std::shared_ptr<Object>(type.Create()); });
    if (record) saves.SetDirty(key);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Framework::RegisterTypes();
    Common::RegisterTypes();
    Services::RegisterTypes();
    RegisterSaveTypes();
    RegisterMergeTypes();
    Persistence::RegisterAccountTypes();
    Persistence::RegisterEconomyTypes();
    engine = new Engine();
    Device::Install(std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = DataFolder}));
    auto memory = std::make_unique<MemoryFiles>();
    files = memory.get();
    Device::Install(std::move(memory));
    configs = std::make_shared<Velmora::Configs::ConfigCollection>();
    auto progress = std::make_unique<ProgressConfig>();
    progress->Id.Value = "7c1e0b52-3a5d-4f8e-9b61-2d4c8a0f1e33";
    configs->Configs.push_back(std::move(progress));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"Saves", "Wallet", "Inventory", "Rewards"})
        files->files[SaveFolder / (std::string(key) + ".json")] = text;

    Container container;
    auto provider = std::make_shared<Velmora::Configs::ConfigProvider>();
    provider->Index(configs);
    container.BindInstance(provider);
    container.BindInstance(std::make_shared<SaveTests::FakeAuthManager>());
    container.BindInstance(std::make_shared<HandClock>());
    container.BindInstance(std::make_shared<SaveTests::FakeAppCallbacks>());
    container.Bind<Velmora::Factory::ObjectCreator>();
    container.BindTo<Velmora::Configs::ExtendedJsonConverter, Velmora::Configs::ConfigJsonConverter>();
    InitializeProgressTask::BindProgressServices(container);

    // Everything here ends within the call: a start-up that fails rethrows from `Result`, and escapes as a finding.
    container.Resolve<LocalProgressStorage>().Initialize().Result();
    auto& saves = container.Resolve<ProgressManager>();
    saves.Initialize().Result();
    ReadAs(saves, "Wallet", TypeOf<Velmora::Currency::WalletManager::PersistentData>());
    ReadAs(saves, "Inventory", TypeOf<Velmora::Inventory::InventoryManager::PersistentData>());
    ReadAs(saves, "Rewards", TypeOf<Velmora::Rewards::RewardManager::PersistentData>());
    saves.OnQuit();
    container.Resolve<LocalProgressStorage>().Push().Result();
    // Nothing of one input outlives it, so that the leak check has nothing to look at between inputs.
    files->files.clear();
    return 0;
}
