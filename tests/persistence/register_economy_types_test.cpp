#include "persistence/economy/register_economy_types.h"

#include "common/factory/object_creator.h"
#include "economy_fixture.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/register_merge_types.h"
#include "progress_manager_fixture.h"

using namespace Velmora::SaveProgress;

namespace EconomyTest {
namespace {

/// A run of the game's save service on one save folder, with the economy over it.
struct EconomyLaunch {
    EconomyLaunch(std::map<std::string, std::string>& disk, const TemporaryFolder& folder,
                  Velmora::Configs::ConfigProvider& provider) {
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = folder.Path(), .version = "1.0.0"}));
        local = std::make_shared<SaveTests::MemoryLocalStorage>(disk);
        container.BindInstance(local);
        container.BindInstance(std::make_shared<SaveTests::FakeAuthManager>());
        container.BindInstance(std::make_shared<HandClock>());
        container.BindInstance(std::make_shared<SaveTests::FakeAppCallbacks>());
        container.BindExisting(provider);
        container.Bind<Velmora::Factory::ObjectCreator>();
        container.Bind<MigratorRegistry>();
        container.Bind<FileMerger>();
        container.BindTo<Velmora::Configs::ExtendedJsonConverter, MigrationJsonConverter>();
        container.BindTo<Velmora::Configs::ExtendedJsonConverter, Velmora::Configs::ConfigJsonConverter>();
        container.Bind<QuarantineProcessor>();
        container.Bind<FileTypeRegistry>();
        container.Bind<ProgressSerializer>();
        container.Bind<ProgressManager>();
        container.Bind<Velmora::Currency::WalletManager>();
        container.Bind<Velmora::Inventory::InventoryItemFactory>();
        container.Bind<Velmora::Inventory::InventoryManager>();
        saves = &container.Resolve<ProgressManager>();
        wallets = &container.Resolve<Velmora::Currency::WalletManager>();
        inventory = &container.Resolve<Velmora::Inventory::InventoryManager>();
    }

    Container container;
    std::shared_ptr<SaveTests::MemoryLocalStorage> local;
    ProgressManager* saves = nullptr;
    Velmora::Currency::WalletManager* wallets = nullptr;
    Velmora::Inventory::InventoryManager* inventory = nullptr;
};

class EconomySaveTest : public EconomyFixture {
protected:
    EconomySaveTest() {
        RegisterSaveTypes();
        RegisterMergeTypes();
        Device::Install(std::make_unique<LocalFileSystem>());
    }
    ~EconomySaveTest() override {
        launch.reset();
        Device::Uninstall();
    }

    EconomyLaunch& Start() {
        launch.reset();
        launch = std::make_unique<EconomyLaunch>(disk, folder, provider);
        Await(launch->saves->Initialize());
        Await(launch->wallets->Initialize());
        Await(launch->inventory->Initialize());
        return *launch;
    }

    std::map<std::string, std::string> disk;
    TemporaryFolder folder;
    std::unique_ptr<EconomyLaunch> launch;
};

TEST_F(EconomySaveTest, TheSaveServiceWritesTheWalletFileExactlyAndTheNextRunReadsItBack) {
    EconomyLaunch& first = Start();
    first.wallets->IncreaseCurrencyAmount(*cash, 10, nullptr);
    first.wallets->IncreaseCurrencyAmount(*cash, 5, nullptr);
    EXPECT_TRUE(first.wallets->TryReduceCurrencyAmount(*cash, 7, nullptr));
    first.saves->StageAndCommitChanges();
    Await(first.local->Push());
    EXPECT_EQ(
        disk.at("Wallet"),
        fmt::format(R"({{"Wallets":{{"meta":{{"Current":{{"{0}":8}},"Earned":{{"{0}":15}},"Spent":{{"{0}":7}}}}}},)"
                    R"("$Version":1,"$appVersion":"1.0.0"}})",
                    CashId));

    EconomyLaunch& second = Start();
    EXPECT_EQ(second.wallets->GetCurrentAmount(*cash), 8);
    EXPECT_EQ(second.wallets->GetSpentAmount(*cash), 7);
}

TEST_F(EconomySaveTest, TheSaveServiceFindsTheEconomysMigrationsAndUpgradesOldFilesOnFirstRead) {
    disk["Wallet"] = fmt::format(R"({{"Wallets":{{"meta":{{"{}":12}}}},"$appVersion":"0.9.0"}})", CashId);
    disk["Inventory"] =
        fmt::format(R"({{"Items":[{{"InstanceId":"a","Config":"{0}","Count":3}}],"$appVersion":"0.9.0"}})", GearId);
    EconomyLaunch& run = Start();
    EXPECT_EQ(run.wallets->GetCurrentAmount(*cash), 12);
    EXPECT_EQ(run.wallets->GetEarnedAmount(*cash), 12);
    EXPECT_EQ(run.inventory->GetItemCount(*gear), 3);
    run.inventory->SetDirty();
    run.saves->StageAndCommitChanges();
    const JsonValue inventory = JsonValue::parse(run.local->data.at("Inventory"));
    EXPECT_EQ(inventory["$Version"], 1);
    EXPECT_EQ(inventory["Collections"][GearId][0]["Count"], 3);
    const auto& methods = run.container.Resolve<MigratorRegistry>().Methods();
    EXPECT_EQ(methods.at(&TypeOf<Velmora::Rewards::RewardManager::PersistentData>()).size(), 1u);
}

}  // namespace
}  // namespace EconomyTest
