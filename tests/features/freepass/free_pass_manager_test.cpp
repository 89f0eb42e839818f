/*
 * Drives a free pass offer from opening to closing on a hand-moved clock and level, and checks its
 * state, wallet balance and events after each step. Start builds one run of the application: it
 * binds the shared test doubles into a new container, initializes the wallet and the rewards, then
 * attaches listeners and initializes the pass. Tests set level, garage, board and config fields,
 * tick the clock or take a reward, and read the result from the pass, the wallet, the received
 * cars and the event list. Level, ad-free flag and config changes meant for the first opening must
 * be made before Start, because the offer can open while the pass initializes.
 */
#include "features/freepass/free_pass_manager.h"

#include "collection/garage/garage_manager.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/garage/random_car_from_pool_reward.h"
#include "collection/garage/random_car_from_pool_reward_receiver.h"
#include "collection/garage/random_car_reward_receiver.h"
#include "collection/garage/register_garage_types.h"
#include "collection/merge/fake_merge_board.h"
#include "collection/merge/random_merge_item_reward.h"
#include "common/events/observable_extensions.h"
#include "features/freepass/free_pass_stage_reward_receiver.h"
#include "features/freepass/register_free_pass_types.h"
#include "gameplay/level/level_progress_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/reward_migrator.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/economy_fixture.h"
#include "services/initialization/initialization_manager.h"
#include "support/hand_clock.h"
#include "support/hand_levels.h"

namespace EconomyTest {
namespace {

// One flag answers both "active now" and "ever active", so a test cannot model a player whose
// ad-free mode has ended. ChangedThisRun stays false even after a test flips the flag.
class AdFree final : public Object, public Velmora::Ads::IAdFreeMode {
public:
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return _changed; }
    bool WasEverActive() const override { return active; }
    bool ChangedThisRun() const override { return false; }

    bool active = false;

private:
    Velmora::DisposableActions::DisposableAction<bool> _changed;
};

/// Every cash car owned, or none; a drawn car is a reward of the test's car kind.
class Garage final : public Object, public IGarageManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnOpenCashCar() override { return _opened; }
    bool IsAllCashCarUnlocked() const override { return allOwned; }
    // Returns null once allOwned is set, which is how the draw learns that no cash car is left.
    // Otherwise each call makes a fresh reward with amount 1 and no car behind it, enough for a
    // receiver that only notes the placement.
    std::shared_ptr<InventoryCarReward> GetRandomLockedCashCarReward() const override {
        return allOwned ? nullptr : std::make_shared<InventoryCarReward>(nullptr, 1);
    }
    // Opening a car changes nothing here: allOwned moves only when a test sets it, so drawing a
    // car never uses up the garage.
    void OpenCashCar(const InventoryCarReward&) override {}

    bool allOwned = false;

private:
    Velmora::DisposableActions::DisposableAction<int> _opened;
};

/// Hears every car that reaches the player, so that the test need not build the garage's item kinds.
class CarsReceived final : public Object, public Velmora::Rewards::IInstantRewardReceiver<InventoryCarReward> {
public:
    using Velmora::Rewards::IInstantRewardReceiver<InventoryCarReward>::Receive;
    // Records where the reward came from and ignores the car itself, which may be built around a
    // null pointer. The using declaration above keeps the base class's other Receive overloads
    // visible, since this override would hide them by name.
    void Receive(const Velmora::Analytics::PlacementPtr& placement, InventoryCarReward&) override {
        places.push_back(Velmora::Analytics::Placement::ToString(placement.get()));
    }
    std::vector<std::string> places;
};

/// Levels from 4, a day open, an hour of rest; three steps: 100 cash, a random car, 300 cash; 1000 cash for the car
/// once every cash car is owned. The economy's reward road over the save in memory.
class FreePassManagerTest : public EconomyFixture {
protected:
    // The config is filled in before the provider indexes its collection. Tests may still edit it
    // through the config pointer, as the merge item test does before its Start.
    FreePassManagerTest() {
        ::Garage::RegisterTypes();
        FreePass::RegisterTypes();
        config = Add<FreePassManagerConfig>(*own, "8e2f6b14-5c3a-4f7d-9a61-0d4c2b7e3f99");
        config->LevelForActivation = 4;
        config->OfferDurationSeconds = 24 * 3600;
        config->OfferCooldownSeconds = 3600;
        // Steps are addressed from 0, so the random car is step 1 and index 3 is already past the
        // end. The flag beside each reward is read back as IsFree.
        config->Rewards = {
            {Cash(100), true},
            {std::make_shared<RandomCarFromPoolReward>(std::make_shared<RandomCarFromPoolReward::Pool>(), 1), false},
            {Cash(300), true}};
        config->RewardIfUnlockedAllCashCars = {Cash(1000), false};
        provider.Index(own);
    }

    std::shared_ptr<Velmora::Rewards::IReward> Cash(std::int64_t amount) {
        return std::make_shared<Velmora::Currency::CurrencyReward>(cash, amount);
    }

    // Begins a run on the given save; calling it again models a restart. Wallet and rewards are
    // initialized before the pass because an offer that opens can be paid from at once, and
    // StartUp is reported complete before the pass is resolved. The services and pass pointers
    // then refer to the newest run only.
    void Start(const std::shared_ptr<MemoryProgressManager>& save) {
        save->AddMigrator(migrator);
        // The vector owns each container through a unique_ptr, so the raw pointer stays valid when
        // a later run makes the vector grow.
        services = &*runs.emplace_back(std::make_unique<Container>());
        services->BindInstance(save);
        services->BindExisting(provider);
        services->BindExisting(clock);
        services->BindExisting(levels);
        services->BindExisting(adFree);
        services->BindExisting(garage);
        services->BindExisting(board);
        services->BindExisting(cars);
        services->Bind<StartUp>();
        services->Bind<Velmora::Currency::WalletManager>();
        services->Bind<Velmora::Rewards::RewardManager>();
        services->Bind<Velmora::Currency::CurrencyRewardReceiver>();
        services->Bind<RandomCarFromPoolRewardReceiver>();
        services->Bind<RandomCarRewardReceiver>();
        services->Bind<FreePassStageRewardReceiver>();
        services->Bind<FreePassManager>();
        Await(services->Resolve<Velmora::Currency::WalletManager>().Initialize());
        Await(services->Resolve<Velmora::Rewards::RewardManager>().Initialize());
        services->Resolve<StartUp>().OnComplete().Invoke();
        pass = &services->Resolve<FreePassManager>();
        // The list is emptied and the listeners attached before Initialize, so an opening that
        // happens during initialization is heard and events of an earlier run are not counted.
        heard.clear();
        Velmora::DisposableActions::AddListener(pass->OnActivated(), [this] { heard.push_back("activated"); });
        Velmora::DisposableActions::AddListener(pass->OnDeactivated(), [this] { heard.push_back("deactivated"); });
        Velmora::DisposableActions::AddListener(pass->OnChangeProgress(), [this] { heard.push_back("progress"); });
        Await(pass->Initialize());
    }
    // Reads the balance of the newest run, so a baseline taken before a second Start belongs to
    // another wallet manager.
    std::int64_t Wallet() { return services->Resolve<Velmora::Currency::WalletManager>().GetCurrentAmount(*cash); }

    std::shared_ptr<Velmora::Configs::ConfigCollection> own = std::make_shared<Velmora::Configs::ConfigCollection>();
    FreePassManagerConfig* config = nullptr;
    HandClock clock;
    HandLevels levels;
    AdFree adFree;
    Garage garage;
    FakeMergeBoard board;
    CarsReceived cars;
    Velmora::Rewards::RewardManager::PersistentData::Migrator migrator;
    // Declared after the clock, levels and other doubles: members are destroyed in reverse order,
    // so the containers go first, while the objects bound into them still exist.
    std::vector<std::unique_ptr<Container>> runs;
    Container* services = nullptr;
    FreePassManager* pass = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FreePassManagerTest, OpensFromItsLevelAtOnceAndRunsOutAfterItsDuration) {
    Start(progress);
    clock.Tick(10);
    EXPECT_FALSE(pass->IsActiveOffer());
    EXPECT_TRUE(heard.empty());

    levels.level = 4;
    // The level alone opens nothing; the offer reacts on the next tick, which moves the clock by
    // one second. The full 24 hours are counted from that tick.
    clock.Tick();
    ASSERT_TRUE(pass->IsActiveOffer());
    EXPECT_TRUE(pass->NeedShowActivationPopup());
    EXPECT_EQ(pass->GetRemainingActiveTime(), TimeSpan::FromHours(24));
    EXPECT_THAT(heard, testing::ElementsAre("activated"));
    pass->MarkActivationPopupShown();
    EXPECT_FALSE(pass->NeedShowActivationPopup());

    // A debug shift of the clock moves what is left of the offer.
    clock.SetShift(TimeSpan::FromHours(2));
    EXPECT_EQ(pass->GetRemainingActiveTime(), TimeSpan::FromHours(22));

    // The shift left 22 hours, so this tick brings the remaining time to exactly zero, which still
    // counts as open. One more second makes it negative and closes the offer.
    clock.Tick(22 * 3600);
    EXPECT_TRUE(pass->IsActiveOffer()) << "exactly at its end it is still open";
    clock.Tick();
    EXPECT_FALSE(pass->IsActiveOffer());
    // The remaining time is not clamped at zero: here it is one second below it.
    EXPECT_LT(pass->GetRemainingActiveTime(), TimeSpan());
    // The full hour is still ahead, so the rest is counted from the tick that closed the offer,
    // one second after its nominal end.
    EXPECT_EQ(pass->GetRemainingCooldownTime(), TimeSpan::FromHours(1));
    EXPECT_THAT(heard, testing::ElementsAre("activated", "deactivated"));

    // Resting in the same city; then open again after the cooldown.
    clock.Tick(3599);
    EXPECT_FALSE(pass->IsActiveOffer());
    // 3599 + 1 = 3600 seconds of rest. Unlike the duration, the cooldown gives way at exactly
    // zero.
    clock.Tick();
    EXPECT_TRUE(pass->IsActiveOffer());
}

TEST_F(FreePassManagerTest, InTheAdFreeGameOnlyANewCityReopensAClosedOffer) {
    // Flag and level are set before Start, so the first opening comes from Initialize without a
    // tick.
    adFree.active = true;
    levels.level = 6;  // the second city
    Start(progress);
    ASSERT_TRUE(pass->IsActiveOffer()) << "never closed: the first opening needs no new city";
    clock.Tick(24 * 3600 + 1);
    ASSERT_FALSE(pass->IsActiveOffer());

    // Ten days against a cooldown of one hour: what holds the offer back is the unchanged city,
    // not the time.
    clock.Tick(10 * 24 * 3600);
    EXPECT_FALSE(pass->IsActiveOffer()) << "however long the player waits in the same city";

    levels.level = 13;  // the third city
    clock.Tick();
    EXPECT_TRUE(pass->IsActiveOffer());
    EXPECT_EQ(pass->GetCurrentProgress(), 0);
}

TEST_F(FreePassManagerTest, EachStepPaysItsRewardAndTheLastClosesTheOfferOnTheNextSecond) {
    levels.level = 4;
    Start(progress);
    ASSERT_TRUE(pass->IsActiveOffer());
    // The balance is taken after Start, so the checks hold whatever amount a new wallet begins
    // with.
    const std::int64_t before = Wallet();

    pass->TakeReward();
    EXPECT_EQ(Wallet(), before + 100);
    EXPECT_EQ(pass->GetCurrentProgress(), 1);

    // The random car is drawn and handed over through the free pass's own group.
    pass->TakeReward();
    EXPECT_THAT(cars.places, testing::ElementsAre("free_pass_reward_implicit"));
    // Nothing remains staged under the group, so the drawn car was handed over and cannot be given
    // a second time.
    EXPECT_TRUE(services->Resolve<Velmora::Rewards::RewardManager>().GetStagedRewards("free_pass_reward").empty());

    pass->TakeReward();
    // The car step adds no cash: 100 + 300 = 400 over the baseline.
    EXPECT_EQ(Wallet(), before + 400);
    EXPECT_EQ(pass->GetCurrentProgress(), 3);
    // Past the last step nothing more is given.
    pass->TakeReward();
    EXPECT_EQ(Wallet(), before + 400);
    // Finishing the steps does not close the offer by itself; the next tick does, and resets the
    // progress to 0.
    EXPECT_TRUE(pass->IsActiveOffer());

    clock.Tick();
    EXPECT_FALSE(pass->IsActiveOffer());
    EXPECT_EQ(pass->GetCurrentProgress(), 0);
    // The popup was never marked as shown in this test, so a closed offer alone is enough to make
    // it unneeded.
    EXPECT_FALSE(pass->NeedShowActivationPopup());
    // Four rewards were asked for but only three progress events came: the call past the last step
    // is silent.
    EXPECT_THAT(heard, testing::ElementsAre("activated", "progress", "progress", "progress", "deactivated"));
}

TEST_F(FreePassManagerTest, ARandomCarStepGivesItsSubstituteOnceEveryCashCarIsOwned) {
    levels.level = 4;
    garage.allOwned = true;
    Start(progress);
    // Indexes 1, 0 and 3 cover the three answers: a substituted step, an untouched one, and a null
    // reward past the end instead of a failure.
    const FreePassRewardData step = pass->GetRewardData(1);
    ASSERT_NE(step.Reward, nullptr);
    EXPECT_EQ(step.Reward->Amount(), 1000);
    EXPECT_FALSE(step.IsFree);
    EXPECT_EQ(pass->GetRewardData(0).Reward->Amount(), 100) << "other steps are left alone";
    EXPECT_EQ(pass->GetRewardData(3).Reward, nullptr);

    const std::int64_t before = Wallet();
    pass->TakeReward();
    pass->TakeReward();
    // 100 from the first step and 1000 from the substitute. TakeReward pays what GetRewardData
    // shows, and the car receiver hears nothing.
    EXPECT_EQ(Wallet(), before + 1100);
    EXPECT_TRUE(cars.places.empty());
}

TEST_F(FreePassManagerTest, ARandomMergeItemStepGivesItsSubstituteWhileTheOpenFieldIsFull) {
    // The step is free while its substitute is not, so the IsFree check below proves that the
    // whole entry is replaced and not just its reward.
    config->Rewards[2] = {std::make_shared<Game::RandomMergeItemReward>(2), true};
    config->RewardIfMergeGridFull = {Cash(300), false};
    levels.level = 4;
    Start(progress);
    // The kind is checked by cast because the amount alone would not tell the item from a
    // substitute.
    EXPECT_NE(dynamic_cast<Game::RandomMergeItemReward*>(pass->GetRewardData(2).Reward.get()), nullptr);

    board.fullWithLocked = true;
    EXPECT_NE(dynamic_cast<Game::RandomMergeItemReward*>(pass->GetRewardData(2).Reward.get()), nullptr)
        << "empty open cells are room enough";
    // The two flags are swapped so that only fullWithoutLocked can cause the substitute. No tick
    // lies between the calls: the board is asked each time the step is read.
    board.fullWithoutLocked = true;
    board.fullWithLocked = false;
    const FreePassRewardData step = pass->GetRewardData(2);
    ASSERT_NE(step.Reward, nullptr);
    EXPECT_EQ(step.Reward->Amount(), 300) << "a field whose only empty cells are locked is full";
    EXPECT_FALSE(step.IsFree);
}

TEST_F(FreePassManagerTest, TheOpenOfferAndItsProgressOutlastARestart) {
    levels.level = 4;
    Start(progress);
    pass->TakeReward();
    pass->MarkActivationPopupShown();
    // Progress and the popup mark are committed before the restart, as the second run reads them
    // from the save.
    progress->StageAndCommitChanges();
    const TimeSpan left = pass->GetRemainingActiveTime();

    // The minute passes before the second run starts, and that run must still count it: the time
    // left follows the clock and does not resume from where the first run stopped.
    clock.Tick(60);
    Start(Restarted());
    EXPECT_TRUE(pass->IsActiveOffer());
    EXPECT_EQ(pass->GetCurrentProgress(), 1);
    EXPECT_FALSE(pass->NeedShowActivationPopup());
    EXPECT_EQ(pass->GetRemainingActiveTime(), left - TimeSpan::FromSeconds(60));
    EXPECT_TRUE(heard.empty()) << "no second opening";
}

}  // namespace
}  // namespace EconomyTest
