/*
 * Checks the merge board through its services in a launched game, without touching the merge
 * screen. The cases read the shipped board configuration, buy, merge and equip cars and then
 * relaunch to see what was saved, and take a free pass step that pays in cars. Each launches the
 * game first, because the board, wallet and configs are resolved from its services. Reported
 * events are read back from a file in the data directory, so frames are stepped after an action
 * before its events are examined.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "collection/merge/bonus_cash_extension.h"
#include "collection/merge/cell.h"
#include "collection/merge/inventory_manager_extension.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "collection/merge/random_merge_item_reward.h"
#include "features/freepass/free_pass_manager.h"
#include "game_launch.h"
#include "gameplay/level/level_progress_manager.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace {

using Data::Items::IMergeItemConfig;

class MergeBoardPlayTest : public GameLaunchTest {
protected:
    Controllers::Merge::IMergeManager& Board() { return Service<Controllers::Merge::IMergeManager>(); }
    // Sets the balance to exactly this amount rather than adding to it, in whichever currency the
    // board's base price names, so paid purchases draw on it.
    void SetCash(std::int64_t amount) {
        auto& cash = *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(
            Board().Config().BasePriceBuy().CurrencyConfig->IdText());
        Service<Velmora::Currency::IWalletManager>().SetCurrencyAmount(cash, amount, nullptr);
    }
    // Finds the kind by its level, not by its position in the list, and returns null when no kind
    // has that level.
    const IMergeItemConfig* Kind(int level) {
        for (const IMergeItemConfig* kind : Board().Config().MergeItemConfigs())
            if (kind->Level() == level) return kind;
        return nullptr;
    }
    /// The event-analytics SDK's events of that name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) {
        // Each call rereads the file from the top, so the result covers everything logged so far.
        // A file that cannot be opened gives an empty list, while a line that is not valid JSON
        // makes the parse throw.
        std::vector<nlohmann::json> events;
        std::ifstream file(dataDir / "outbox" / "event-analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json call = nlohmann::json::parse(line);
            if (call["call"] == "event" && call["name"] == name) events.push_back(call["params"]);
        }
        return events;
    }
};

TEST_F(MergeBoardPlayTest, TheShippedBoardHasOneLadderOfCarsEachWorthMoreCashThanTheOneBelow) {
    Launch();
    Step(120);
    const Data::Merge::MergeData& config = Board().Config();
    EXPECT_GT(config.SizeField().x * config.SizeField().y, 0);
    EXPECT_GT(config.SizeInventory(), 0);
    EXPECT_GT(config.BasePriceBuy().Amount, 0);
    ASSERT_GE(config.MergeItemConfigs().size(), 2u);
    std::set<std::string> ids;
    // Starting at zero forces even the first car to have a positive bonus. Bonuses must rise
    // strictly, whereas neighbouring cars may share a rarity.
    int previousBonus = 0;
    Data::Items::TypeRarity previousRarity = Data::Items::TypeRarity::Common;
    for (std::size_t i = 0; i < config.MergeItemConfigs().size(); i++) {
        const IMergeItemConfig* kind = config.MergeItemConfigs()[i];
        EXPECT_EQ(kind->Level(), int(i) + 1) << "levels without gaps";
        EXPECT_TRUE(ids.insert(kind->ItemId()).second) << kind->ItemId();
        EXPECT_NE(kind->Icon(), nullptr) << "a car picture of the garage's, by " << kind->ItemId();
        const auto* item = dynamic_cast<const Velmora::Inventory::InventoryItemConfig<void>*>(kind);
        // Stops the test here on a failed cast, since the lines below dereference the pointer.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->MaxStackSize, 1);
        EXPECT_LT(item->MaxStackCount, 0) << "any number of one kind on the board";
        const BonusCashExtension* bonus = item->Extensions.Get<BonusCashExtension>();
        ASSERT_TRUE(bonus) << kind->ItemId();
        EXPECT_GT(bonus->Value, previousBonus) << kind->ItemId();
        previousBonus = bonus->Value;
        EXPECT_GE(kind->Rarity(), previousRarity) << kind->ItemId();
        previousRarity = kind->Rarity();
    }
    // After the loop this holds the rarity of the last kind, which is the highest level.
    EXPECT_EQ(previousRarity, Data::Items::TypeRarity::Unique) << "the top car is unique";
    EXPECT_EQ(config.BasePriceBuy().CurrencyConfig->AssetName, "Bucks");
    const FreePassManagerConfig& pass = Service<Velmora::Configs::IConfigProvider>().Get<FreePassManagerConfig>();
    EXPECT_TRUE(std::ranges::any_of(pass.Rewards, [](const FreePassRewardData& step) {
        // The cast gives null for a step holding another kind of reward, so such steps simply
        // don't match.
        return dynamic_cast<Game::RandomMergeItemReward*>(step.Reward.get()) != nullptr;
    })) << "the free pass gives merge cars";
}

TEST_F(MergeBoardPlayTest, BoughtAndMergedCarsRaiseTheCashBonusAreReportedAndOutlastARestart) {
    Launch();
    SetCash(100000);
    // The false asks for a paid purchase, which is why the wallet is filled first. The two cars go
    // to field cells 0 and 1.
    ASSERT_TRUE(Board().TryBuyMergeItem(false, Kind(1), 0, ""));
    ASSERT_TRUE(Board().TryBuyMergeItem(false, Kind(1), 1, ""));
    // The merged car ends up in the cell passed first, cell 1, which is why the swap below takes
    // it from there.
    ASSERT_TRUE(Board().TryMerge(Board().GetMergeCellByIndex(1), Board().GetMergeCellByIndex(0)));
    ASSERT_TRUE(Board().TrySwap(Board().GetInventoryCellByIndex(0), Board().GetMergeCellByIndex(1)));
    auto& inventory = Service<Velmora::Inventory::IInventoryManager>();
    const float bonus = InventoryManagerExtension::GetBonusCashMultiplierInPercents(inventory);
    EXPECT_GT(bonus, 0) << "the level-2 car earns a bonus";
    const std::string equipped = Board().GetInventoryCellByIndex(0).ItemId;
    // The event SDK takes what start-up queued one event a frame before it takes these.
    Step(30);

    std::vector<std::string> actions;
    for (const nlohmann::json& event : Events("meta_item_action")) actions.push_back(event["action"]);
    // Both merged cars are reported as gone before the new one appears. The list is exact, so
    // equipping through a direct swap must add no action of its own.
    EXPECT_THAT(actions, testing::ElementsAre("get_soft", "get_soft", "disappear", "disappear", "get_merge"));
    ASSERT_EQ(Events("meta_merge").size(), 1u);
    EXPECT_EQ(Events("meta_merge")[0]["new_item_lvl"], "2");
    Close();

    Launch();
    EXPECT_EQ(Board().GetInventoryCellByIndex(0).ItemId, equipped);
    // This compares pointers, so the kind is looked up again after the relaunch instead of being
    // kept from the first run.
    EXPECT_EQ(Board().GetEquipItems(), std::vector<const IMergeItemConfig*>{Kind(2)});
    EXPECT_EQ(Board().GetCountCellsWithItems(), 0);
    EXPECT_FLOAT_EQ(
        InventoryManagerExtension::GetBonusCashMultiplierInPercents(Service<Velmora::Inventory::IInventoryManager>()),
        bonus);
    // The 2 matches the two cars bought before the restart. With a base price of 50 and a
    // multiplier of 2, the next price is 2 * (50 + 2) = 104.
    EXPECT_EQ(Board().GetNextItemPrice().Amount,
              Board().Config().PriceMultiplier() * (Board().Config().BasePriceBuy().Amount + 2));
}

TEST_F(MergeBoardPlayTest, TheFreePassMergeStepPutsItsCarsOnTheFieldAsFreePassItems) {
    Launch();
    Service<ILevelProgressManager>().SetCurrentLevel(4);
    Step(90);
    auto& pass = Service<IFreePassManager>();
    ASSERT_TRUE(pass.IsActiveOffer());
    const FreePassManagerConfig& config = Service<Velmora::Configs::IConfigProvider>().Get<FreePassManagerConfig>();
    const auto step = std::ranges::find_if(config.Rewards, [](const FreePassRewardData& data) {
        return dynamic_cast<Game::RandomMergeItemReward*>(data.Reward.get()) != nullptr;
    });
    ASSERT_NE(step, config.Rewards.end());
    auto& saves = Service<Velmora::SaveProgress::IProgressManager>();
    // Progress is the index of the step to take next: a merge step at index 3 needs a progress of
    // 3. It must be written before the reward is taken.
    saves.GetOrCreateValue<FreePassManager::PersistentData>(std::string(FreePassManager::SaveKey))->CurrentProgress =
        int(step - config.Rewards.begin());

    pass.TakeReward();
    Step(10);
    EXPECT_EQ(Board().GetCountCellsWithItems(), int(step->Reward->Amount()));
    // An empty field would pass this loop unnoticed, so the count above has to be checked as well.
    for (const IMergeItemConfig* kind : Board().GetItemsInField()) EXPECT_EQ(kind->Level(), 1);
    std::vector<std::string> actions;
    for (const nlohmann::json& event : Events("meta_item_action")) actions.push_back(event["action"]);
    // One action is expected per car, so this list fixes the step's amount at two. A different
    // amount in the config would still satisfy the count above but fail here.
    EXPECT_THAT(actions, testing::ElementsAre("free_pass", "free_pass"));
}

}  // namespace
