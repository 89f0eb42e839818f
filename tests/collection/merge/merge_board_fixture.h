/*
 * Sets up the merge board with real inventory, wallet and reward services over an in-memory save,
 * for tests that derive from the fixture. The constructor builds the configs and installs the
 * preferences; a test then calls Start, which fills a container, initializes the services and
 * raises start-up completion. Restart commits the save and does the same on a copy of its files.
 * What the services report outward is gathered in adapter and game.
 */
#pragma once

// The merge board over the economy in memory: four levels of cars and two of gear, a field of three columns by two
// rows whose last cell waits for ads, and an equipment row of two.

#include <memory>
#include <string>
#include <vector>

#include "collection/merge/cell.h"
#include "collection/merge/inventory_merge_item_reward_receiver.h"
#include "collection/merge/merge_analytics.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_manager.h"
#include "collection/merge/merge_manager_save_data.h"
#include "collection/merge/merged_car_inventory_item_config.h"
#include "collection/merge/merged_inventory_item_config.h"
#include "collection/merge/random_merge_item_reward_receiver.h"
#include "collection/merge/register_merge_types.h"
#include "common/factory/object_creator.h"
#include "engine/device/device.h"
#include "monetization/analytics/recording_adapter.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/reward_migrator.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/economy_fixture.h"
#include "support/memory_preferences.h"
#include "support/quiet_analytics.h"

namespace EconomyTest {

/// Notes the cash moves the board reports.
class CashMoves final : public QuietAnalytics {
public:
    // Each move becomes one line of category, item and value, so a value of -5 for item "b" in
    // category "a" is kept as "a b -5".
    void SoftCurrency(const std::string& category, const std::string& itemId, int value) override {
        moves.push_back(category + " " + itemId + " " + std::to_string(value));
    }
    std::vector<std::string> moves;
};

class MergeBoardFixture : public EconomyFixture {
protected:
    using Cell = Controllers::Merge::Cell;
    using SaveData = Controllers::Merge::MergeManagerSaveData;

    MergeBoardFixture() {
        Merge::RegisterTypes();
        auto installed = std::make_unique<MemoryPreferences>();
        // Taken before the move below hands ownership to Device. The pointer stays good through
        // every Restart, as the preferences are replaced only in the destructor.
        preferences = installed.get();
        Device::Install(std::move(installed));
        const Data::Items::TypeRarity rarities[] = {Data::Items::TypeRarity::Common, Data::Items::TypeRarity::Rare,
                                                    Data::Items::TypeRarity::Epic, Data::Items::TypeRarity::Legendary};
        for (int level = 1; level <= 4; level++) {
            // The level is the last character of the id: level 3 ends in 0003. It has to stay a
            // single digit, or the last group would outgrow its twelve characters.
            auto* car = Add<Data::Items::MergedCarInventoryItemConfig>(
                *board, ("9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b000" + std::to_string(level)).c_str());
            car->itemId = "car_" + std::to_string(level);
            car->analyticKey = "car";
            car->level = level;
            // Levels start at 1 and the array at 0, so level 4 takes rarities[3], Legendary; a
            // fifth car would need a fifth entry.
            car->typeRarity = rarities[level - 1];
            // One item per stack, so two cars of the same level are separate instances, and a cell
            // can name its own by ItemId.
            car->MaxStackSize = 1;
            cars.push_back(car);
        }
        for (int level = 1; level <= 2; level++) {
            auto* gear = Add<Data::Items::MergedInventoryItemConfig>(
                *board, ("9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b010" + std::to_string(level)).c_str());
            gear->itemId = "gear_" + std::to_string(level);
            gear->analyticKey = "gear";
            gear->level = level;
            gear->rarity = Data::Items::TypeRarity::Common;
            gear->MaxStackSize = 1;
            gears.push_back(gear);
        }
        data = Add<Data::Merge::MergeData>(*board, "9b4d7e21-3c58-4f0a-8e6d-5a1f2c7b0200");
        for (auto* car : cars) data->mergeItemConfigs.push_back(car);
        for (auto* gear : gears) data->mergeItemConfigs.push_back(gear);
        data->basePriceBuy = {cash, 100};
        data->priceMultiplier = 2;
        // Three by two makes cells 0 to 5, so the lock on index 5 below leaves five open cells.
        data->sizeField = {3, 2};
        data->uniqueUnlockCells = {{5, Data::Merge::LockedType::AdLocked}};
        data->sizeInventory = 2;
        provider.Index(board);
        save = progress;
    }
    // Device is shared by the whole process: without this, a later test that installs no
    // preferences would still see the ones of this test.
    ~MergeBoardFixture() override { Device::Install(std::unique_ptr<IPreferences>()); }

    /// A new run on the save of the one before, started.
    void Restart() {
        // Only the committed files are carried over, so this has to come before the copy; a change
        // left uncommitted would be missing in the new run.
        save->StageAndCommitChanges();
        auto next = std::make_shared<MemoryProgressManager>(converters.Options());
        // A copy, so the earlier run, still alive in runs, cannot alter the files of the new one.
        next->files = save->files;
        save = next;
        Start();
    }

    // The constructor does not call this, so a test can still change data or the save first. Until
    // it has run, the service pointers are null.
    void Start() {
        // Added on each run, because Restart makes a new save object that does not have it yet.
        save->AddMigrator(rewardMigrator);
        services = &*runs.emplace_back(std::make_unique<Container>());
        services->BindInstance(save);
        services->BindExisting(provider);
        services->BindExisting(adapter);
        services->BindExisting(game);
        services->Bind<StartUp>();
        services->Bind<Velmora::Factory::ObjectCreator>();
        services->Bind<Velmora::Inventory::InventoryItemFactory>();
        services->Bind<Velmora::Inventory::InventoryManager>();
        services->Bind<Velmora::Currency::WalletManager>();
        services->Bind<Velmora::Rewards::RewardManager>();
        services->Bind<MergeAnalytics>();
        services->Bind<Controllers::Merge::MergeManager>();
        services->Bind<InventoryMergeItemRewardReceiver>();
        services->Bind<Game::RandomMergeItemRewardReceiver>();
        // The wallet, inventory, rewards and analytics are initialized before the board that works
        // with them, and start-up completion is raised last, when all of them are up.
        Await(services->Resolve<Velmora::Currency::WalletManager>().Initialize());
        inventory = &services->Resolve<Velmora::Inventory::InventoryManager>();
        Await(inventory->Initialize());
        rewards = &services->Resolve<Velmora::Rewards::RewardManager>();
        Await(rewards->Initialize());
        Await(services->Resolve<MergeAnalytics>().Initialize());
        merge = &services->Resolve<Controllers::Merge::MergeManager>();
        Await(merge->Initialize());
        services->Resolve<StartUp>().OnComplete().Invoke();
        // Drops what initialization and start-up reported, so a test finds only the events and
        // cash moves it causes itself.
        adapter.events.clear();
        game.moves.clear();
    }

    // Resolved anew on each call, so after Restart it gives the wallet of the new run.
    Velmora::Currency::Wallet& Wallet() {
        return services->Resolve<Velmora::Currency::WalletManager>().GetWallet("meta");
    }
    std::int64_t Cash() { return Wallet().GetCurrencyAmount(*cash); }
    void SetCash(std::int64_t amount) { Wallet().SetCurrencyAmount(*cash, amount, nullptr); }
    // The board's live record in the current save, created if absent. A reference kept across
    // Restart still belongs to the earlier save, so ask again afterwards.
    SaveData& Board() {
        Velmora::SaveProgress::IProgressManager& saves = *save;
        return *saves.GetOrCreateValue<SaveData>(SaveData::SAVE_KEY);
    }

    /// Puts a free item of that kind into that field cell.
    void Put(const Data::Items::IMergeItemConfig* kind, int cell) {
        ASSERT_TRUE(merge->TryBuyMergeItem(true, kind, cell, ""));
    }
    /// The kind in that cell; null when it is empty.
    const Data::Items::IMergeItemConfig* KindIn(const Cell& cell) {
        // An id that finds no item gives null, and so does an item whose config is not a merge
        // kind, through the failed cast.
        auto item = inventory->GetItemByInstanceId(cell.ItemId);
        return item ? dynamic_cast<const Data::Items::IMergeItemConfig*>(item->Config()) : nullptr;
    }
    Cell& Field(int index) { return merge->GetMergeCellByIndex(index); }
    Cell& Row(int index) { return merge->GetInventoryCellByIndex(index); }
    /// "name action" for each "meta_item_action", the name alone for the rest.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const RecordingAdapter::Event& event : adapter.events) {
            // The parameter decides, not the event's name: an event "x" with the action "merge"
            // reads "x merge", and without one it stays "x".
            const auto* action = event.parameters.Find("action");
            events.push_back(action ? event.name + " " + Velmora::Analytics::ToText(*action) : event.name);
        }
        return events;
    }

    std::shared_ptr<Velmora::Configs::ConfigCollection> board = std::make_shared<Velmora::Configs::ConfigCollection>();
    std::vector<Data::Items::MergedCarInventoryItemConfig*> cars;
    std::vector<Data::Items::MergedInventoryItemConfig*> gears;
    Data::Merge::MergeData* data = nullptr;
    MemoryPreferences* preferences = nullptr;
    std::shared_ptr<MemoryProgressManager> save;
    RecordingAdapter adapter;
    CashMoves game;
    Velmora::Rewards::RewardManager::PersistentData::Migrator rewardMigrator;
    // Earlier runs stay alive until the fixture ends. adapter and game are declared above, so they
    // outlive the containers bound to them.
    std::vector<std::unique_ptr<Container>> runs;
    // This pointer and the three below belong to the newest run; Restart moves them, so a copy
    // taken before it still refers to the earlier services.
    Container* services = nullptr;
    Velmora::Inventory::InventoryManager* inventory = nullptr;
    Velmora::Rewards::RewardManager* rewards = nullptr;
    Controllers::Merge::MergeManager* merge = nullptr;
};

}  // namespace EconomyTest
