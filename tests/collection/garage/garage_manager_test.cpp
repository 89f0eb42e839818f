/*
 * Runs the garage service and its reward receivers with real wallet, inventory and reward services
 * over an in-memory save. Each fixture test calls Start, which builds a container, initializes the
 * services in a fixed order and then raises start-up completion. After that a test chooses the
 * owned cars, opens or stages rewards, and checks the item counts, the ids gathered in opened and
 * the staged groups. A restart is a second Start on a save made from the first.
 */
#include "collection/garage/garage_manager.h"

#include <set>

#include "collection/garage/car_item_config.h"
#include "collection/garage/garage_manager_config.h"
#include "collection/garage/id.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/garage/inventory_car_reward_receiver.h"
#include "collection/garage/random_car_from_pool_reward.h"
#include "collection/garage/random_car_from_pool_reward_receiver.h"
#include "collection/garage/random_car_reward_receiver.h"
#include "collection/garage/register_garage_types.h"
#include "collection/skins/character_skins_manager.h"
#include "common/factory/object_creator.h"
#include "engine/core/random.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_item_reward_receiver.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/reward_migrator.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/economy_fixture.h"
#include "services/initialization/initialization_manager.h"
#include "support/quiet_skins.h"

using namespace Velmora::Rewards;
using Velmora::Analytics::Placement;

namespace EconomyTest {
namespace {

/// Owned cash cars as a plain set; the other groups are not asked.
class OwnedCars final : public QuietSkins {
public:
    std::set<int> cash;

    // A group other than CashChar reads as locked, whatever the id.
    bool IsUnlocked(const std::string& group, int id) const override {
        return group == CharacterSkinsManager::CashChar && cash.contains(id);
    }
    void Unlock(const std::string&, int id) override { cash.insert(id); }
};

/// Five cash cars, each its own item kind with its id, plus a kind that names no car; the economy's services, the
/// garage and its receivers over a save kept in memory.
class GarageManagerTest : public EconomyFixture {
protected:
    static constexpr int Cars = 5;

    GarageManagerTest() {
        Garage::RegisterTypes();
        for (int id = 0; id < Cars; id++) {
            // The id is padded to four digits, which completes the twelve characters of the last
            // group: id 2 ends in 7b5e1f200002, the text the restart test expects in the save.
            auto* kind = Add<CarItemConfig>(*cars, fmt::format("6a1c0e57-2f4b-4c8e-9d3a-7b5e1f20{:04}", id).c_str());
            // One stack of one item at most, so opening the same car again cannot raise its count
            // above 1.
            kind->MaxStackSize = kind->MaxStackCount = 1;
            // This part ties an item kind to its car number; nameless gets none, which makes it
            // the kind without a car.
            auto part = std::make_shared<Garage::Id>();
            part->Value = id;
            kind->Extensions.parts.push_back(part);
            kinds.push_back(kind);
        }
        nameless = Add<CarItemConfig>(*cars, "6a1c0e57-2f4b-4c8e-9d3a-7b5e1f209999");
        config = Add<GarageManagerConfig>(*cars, "6a1c0e57-2f4b-4c8e-9d3a-7b5e1f210000");
        for (CarItemConfig* kind : kinds) config->CashCarRewards.push_back(CarReward(kind));
        provider.Index(cars);
    }

    static std::shared_ptr<InventoryCarReward> CarReward(CarItemConfig* kind, std::int64_t amount = 1) {
        return std::make_shared<InventoryCarReward>(kind, amount);
    }

    // Builds a new container over the given save and points services, garage and rewards at it.
    // Earlier containers stay alive in runs, while provider, owned and config are shared by all
    // runs, so only the save decides what a restarted game remembers.
    void Start(const std::shared_ptr<MemoryProgressManager>& save) {
        save->AddMigrator(migrator);
        services = &*runs.emplace_back(std::make_unique<Container>());
        services->BindInstance(save);
        services->BindExisting(provider);
        services->BindExisting(owned);
        services->Bind<StartUp>();
        services->Bind<Velmora::Factory::ObjectCreator>();
        services->Bind<Velmora::Currency::WalletManager>();
        services->Bind<Velmora::Inventory::InventoryItemFactory>();
        services->Bind<Velmora::Inventory::InventoryManager>();
        services->Bind<GarageManager>();
        services->Bind<RewardManager>();
        services->Bind<Velmora::Inventory::InventoryItemRewardReceiver>();
        services->Bind<Velmora::Currency::CurrencyRewardReceiver>();
        services->Bind<InventoryCarRewardReceiver>();
        services->Bind<RandomCarFromPoolRewardReceiver>();
        services->Bind<RandomCarRewardReceiver>();
        Await(services->Resolve<Velmora::Currency::WalletManager>().Initialize());
        Await(services->Resolve<Velmora::Inventory::InventoryManager>().Initialize());
        garage = &services->Resolve<GarageManager>();
        Await(garage->Initialize());
        rewards = &services->Resolve<RewardManager>();
        Await(rewards->Initialize());
        opened.clear();
        // Attached before start-up completion is raised below, because a car left staged in the
        // save is opened at that moment; a listener added later would miss it.
        Velmora::DisposableActions::AddListener(garage->OnOpenCashCar(), [this](int id) { opened.push_back(id); });
        services->Resolve<StartUp>().OnComplete().Invoke();
    }
    int Items(CarItemConfig* kind) {
        return services->Resolve<Velmora::Inventory::InventoryManager>().GetItemCount(*kind);
    }
    // Replaces the whole owned set: with five cars, OwnAllBut({1, 4}) leaves 0, 2 and 3 owned.
    // Tests call it after Start, and the garage sees the change because it is bound to this same
    // object.
    void OwnAllBut(std::set<int> locked) {
        owned.cash.clear();
        for (int id = 0; id < Cars; id++)
            if (!locked.contains(id)) owned.cash.insert(id);
    }

    std::shared_ptr<Velmora::Configs::ConfigCollection> cars = std::make_shared<Velmora::Configs::ConfigCollection>();
    std::vector<CarItemConfig*> kinds;
    CarItemConfig* nameless = nullptr;
    GarageManagerConfig* config = nullptr;
    OwnedCars owned;
    RewardManager::PersistentData::Migrator migrator;
    // Declared after owned, so on destruction the containers go first, while the object they were
    // bound to still exists.
    std::vector<std::unique_ptr<Container>> runs;
    Container* services = nullptr;
    GarageManager* garage = nullptr;
    RewardManager* rewards = nullptr;
    std::vector<int> opened;
};

TEST_F(GarageManagerTest, AllCashCarsAreOwnedOnlyWhenEveryRewardNamesAnOwnedCar) {
    Start(progress);
    OwnAllBut({});
    EXPECT_TRUE(garage->IsAllCashCarUnlocked());
    OwnAllBut({3});
    EXPECT_FALSE(garage->IsAllCashCarUnlocked());
    OwnAllBut({});
    // Ids 0 to 4 are all owned again at this point, so the nameless reward alone has to turn the
    // answer to false.
    config->CashCarRewards.push_back(CarReward(nameless));
    EXPECT_FALSE(garage->IsAllCashCarUnlocked()) << "a car without an id is one still to win";
    config->CashCarRewards.clear();
    EXPECT_TRUE(garage->IsAllCashCarUnlocked()) << "no cars, none to win";
}

TEST_F(GarageManagerTest, ARandomLockedCarIsOneStillLockedAndNoneOnceAllAreOwned) {
    Start(progress);
    OwnAllBut({2});
    // Only car 2 is locked, so each draw must give it. The comparison is by pointer: the reward
    // object of the config itself has to come back, not an equal copy.
    for (int draw = 0; draw < 20; draw++) EXPECT_EQ(garage->GetRandomLockedCashCarReward(), config->CashCarRewards[2]);
    OwnAllBut({1, 4});
    // Both locked ids must turn up and no owned one may. If the two are equally likely, fifty
    // draws miss one of them with a chance of 2 in 2^50.
    std::set<int> seen;
    for (int draw = 0; draw < 50; draw++) seen.insert(*garage->GetRandomLockedCashCarReward()->CarId());
    EXPECT_EQ(seen, (std::set<int>{1, 4}));
    OwnAllBut({});
    EXPECT_EQ(garage->GetRandomLockedCashCarReward(), nullptr);
}

TEST_F(GarageManagerTest, OpeningACarPutsItsItemsInTheInventoryAndNamesTheCar) {
    Start(progress);
    garage->OpenCashCar(*CarReward(kinds[3]));
    EXPECT_EQ(Items(kinds[3]), 1);
    EXPECT_THAT(opened, testing::ElementsAre(3));
    // The fixture's listener notes the id and unlocks nothing, which is why owned stays empty
    // after the event.
    EXPECT_TRUE(owned.cash.empty()) << "the garage screen unlocks the car, not the service";

    // Without an id there is no event to raise: opened keeps just the 3 of the first car, and an
    // error is logged instead.
    garage->OpenCashCar(*CarReward(nameless));
    EXPECT_EQ(Items(nameless), 1) << "the items still arrive";
    EXPECT_THAT(opened, testing::ElementsAre(3));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("[Garage Manager] The open car has no index!")));
}

TEST_F(GarageManagerTest, ACarOpenedWhileNoGarageListensIsOwnedAtOnce) {
    Start(progress);
    // Built outside the container and injected by hand, this second garage has no listener on its
    // OnOpenCashCar; the fixture listens to the other one. In that case OpenCashCar unlocks the
    // car itself.
    auto quiet = std::make_unique<GarageManager>();
    Container& run = *runs.back();
    run.Inject(*quiet);
    Await(quiet->Initialize());
    quiet->OpenCashCar(*CarReward(kinds[3]));
    EXPECT_EQ(owned.cash, (std::set<int>{3}));
}

TEST_F(GarageManagerTest, RandomCarsAreStagedAsLockedCashCarsThatTheGroupReceiverOpens) {
    Start(progress);
    OwnAllBut({4});
    // The pool is empty and the amount is 2; the cars staged below come from the garage's locked
    // cash cars, not from this pool.
    auto random = std::make_shared<RandomCarFromPoolReward>(std::make_shared<RandomCarFromPoolReward::Pool>(), 2);
    const auto placement = std::make_shared<Placement>("free_pass", "step");
    // Receiving the random reward uses up the group "pass" and stages two single cars under
    // "free_pass_reward". They keep the placement, and none is opened until that second group is
    // received.
    rewards->StageAndReceiveReward<RandomCarRewardReceiver>(placement, random, "pass");
    EXPECT_TRUE(rewards->GetStagedRewards("pass").empty());
    const std::vector<RewardHandle> cars = rewards->GetStagedRewards("free_pass_reward");
    ASSERT_EQ(cars.size(), 2u);
    for (const RewardHandle& car : cars) {
        EXPECT_EQ(car.Placement, placement);
        EXPECT_EQ(car.Reward, config->CashCarRewards[4]) << "the one locked car, drawn twice";
    }
    EXPECT_TRUE(opened.empty());

    rewards->ReceiveStagedRewards<RandomCarRewardReceiver>("free_pass_reward");
    EXPECT_THAT(opened, testing::ElementsAre(4, 4));
    EXPECT_EQ(Items(kinds[4]), 1) << "a car is one item, however often it is opened";
    EXPECT_TRUE(rewards->GetStagedRewards("free_pass_reward").empty());

    // Nothing is left to draw: the rest of the amount is dropped.
    OwnAllBut({});
    // The clone still carries the amount 2, and neither car can be drawn, hence "2 of 2" in the
    // log.
    rewards->StageAndReceiveReward<RandomCarRewardReceiver>(placement, random->Clone(), "pass");
    EXPECT_TRUE(rewards->GetStagedRewards("free_pass_reward").empty());
    EXPECT_TRUE(log.Contains("No locked cash car is left for 2 of 2 random cars."));
}

TEST_F(GarageManagerTest, TheGroupReceiverLeavesRewardsOfNoAmountStaged) {
    Start(progress);
    // Both rewards go into one group without a placement, the first with amount 0 and the second
    // with the default 1, so car 2 alone may open.
    rewards->StageReward(nullptr, CarReward(kinds[1], 0), "g");
    rewards->StageReward(nullptr, CarReward(kinds[2]), "g");
    rewards->ReceiveStagedRewards<RandomCarRewardReceiver>("g");
    EXPECT_THAT(opened, testing::ElementsAre(2));
    const std::vector<RewardHandle> left = rewards->GetStagedRewards("g");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Reward->Amount(), 0);
}

TEST_F(GarageManagerTest, AStagedCarSurvivesARestartAndIsOpenedThen) {
    Start(progress);
    // Staged and not received before the game closed: it waits in the save.
    rewards->StageReward(Placement::FromPlace("free_pass_reward"), CarReward(kinds[2]), "saved");
    progress->StageAndCommitChanges();
    // The save holds the type name, the config id and the amount but no car number; after loading,
    // the number is found again through the config, whose id ends in 0002 here.
    EXPECT_EQ(progress->files.at("Rewards")["StagedRewards"][0]["Reward"].dump(),
              R"({"$type":"InventoryCarReward, Game","ItemConfig":"6a1c0e57-2f4b-4c8e-9d3a-7b5e1f200002","Amount":1})");

    progress = Restarted();
    // Start empties opened before it raises start-up completion, so the 2 checked next can only
    // come from this second run.
    Start(progress);
    EXPECT_THAT(opened, testing::ElementsAre(2)) << "received as a car once the next start-up is over";
    EXPECT_TRUE(rewards->GetStagedRewards("saved").empty());
    EXPECT_EQ(Items(kinds[2]), 1);
    EXPECT_EQ(dynamic_cast<InventoryCarReward&>(*CarReward(kinds[3])->Clone()).CarId(), 3) << "a clone stays a car";
}

TEST(RandomCarFromPoolReward, MergesOnlyWithTheVerySamePoolAndHasNoIdOfItsOwn) {
    auto pool = std::make_shared<RandomCarFromPoolReward::Pool>();
    RandomCarFromPoolReward reward(pool, 2);
    // A new id on each call means that two of these rewards cannot be matched by id; SameAs goes
    // by the pool instead.
    EXPECT_NE(reward.Id(), reward.Id());
    EXPECT_EQ(reward.Id().size(), 36u);

    // Both pools are empty and thus equal in content, yet SameAs tells them apart by pointer. The
    // refused merge must leave the amount at 2.
    RandomCarFromPoolReward twin(std::make_shared<RandomCarFromPoolReward::Pool>(), 3);
    EXPECT_FALSE(reward.SameAs(twin)) << "an equal pool is not the same pool";
    EXPECT_FALSE(reward.Merge(twin));
    EXPECT_EQ(reward.Amount(), 2);

    // The clone shares the pool pointer, so it merges: 2 + 2 = 4.
    std::shared_ptr<IReward> clone = reward.Clone();
    EXPECT_TRUE(reward.SameAs(*clone));
    EXPECT_TRUE(reward.Merge(*clone));
    EXPECT_EQ(reward.Amount(), 4);
    reward.SetAmount(1);
    EXPECT_EQ(reward.Amount(), 1);

    // An empty pool gives null. The reward holds the pool by shared pointer, so the car put into
    // it afterwards is seen by the reward that already exists.
    EXPECT_EQ(reward.GetRandomReward(), nullptr);
    auto car = std::make_shared<InventoryCarReward>();
    pool->Rewards = {car};
    EXPECT_EQ(reward.GetRandomReward(), car);
}

}  // namespace
}  // namespace EconomyTest
