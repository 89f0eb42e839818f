/*
 * Collects bills against a real wallet and inventory and checks the cash paid, the bills counted
 * and the bursts handed back to their pool. Row() builds the bills and their controller, Bonus()
 * puts an item with a cash bonus into the inventory, and Collect() on a coin then pays into the
 * wallet that Cash() reads. The burst comes from the scene's CoinsVfxPool, which the fixture
 * creates before any row. The last test uses an ObjectPool by itself, without coins.
 */
#include "gameplay/pickups/coin.h"

#include "collection/merge/bonus_cash_extension.h"
#include "collection/merge/register_merge_types.h"
#include "common/factory/object_creator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "features/achievements/bills_collected_manager.h"
#include "gameplay/pickups/coins_controller.h"
#include "gameplay/pickups/coins_vfx_pool.h"
#include "gameplay/pickups/fixed_time_particle_updater.h"
#include "gameplay/pickups/floater.h"
#include "gameplay/pickups/object_pool.h"
#include "gameplay/pickups/poolable_particle_system.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/economy_fixture.h"

namespace {

using namespace EconomyTest;

/// The bills counted per level, as the achievements keep them.
class CountedBills final : public Object, public IBillsCollectedManager {
public:
    int LifetimeTotal() const override { return total; }
    // One total is kept together with the latest level only. After Add(2, 1) and Add(3, 2), level
    // 2 answers 5 and level 1 answers 0, which is enough for tests that stay on one level.
    int GetCollectedCountForLevel(int level) const override { return level == counted ? total : 0; }
    Event<int>& OnTotalChanged() override { return changed; }
    void Add(int count, int level) override {
        total += count;
        counted = level;
    }

    Event<int> changed;
    int total = 0, counted = 0;
};

/// Bills on a road with the real wallet and inventory behind them, and the scene's pool of bursts.
class CoinTest : public EconomyFixture {
protected:
    CoinTest() {
        Merge::RegisterTypes();
        GameplayPickups::RegisterTypes();
        Container& services = engine.Services();
        services.BindInstance(progress);
        services.BindExisting(provider);
        services.BindInstance(bills);
        services.Bind<Velmora::Factory::ObjectCreator>();
        services.Bind<Velmora::Inventory::InventoryItemFactory>();
        services.Bind<Velmora::Inventory::InventoryManager>();
        services.Bind<Velmora::Currency::WalletManager>();
        // Everything is bound before the first Resolve, so the two managers are made from a
        // complete container.
        inventory = &services.Resolve<Velmora::Inventory::InventoryManager>();
        wallet = &services.Resolve<Velmora::Currency::WalletManager>();
        // Both managers finish loading here, so a test can collect a bill at once.
        Await(inventory->Initialize());
        Await(wallet->Initialize());

        Scenes::NewObject("CoinsVfxPool").Add<CoinsVfxPool>().prefab = Template("Burst", [](SceneObject& root) {
            auto& notes = root.Add<ParticleSystem>();
            notes.duration = 0.5f;
            // Enabling a burst doesn't start its notes by itself. The half-second duration lets a
            // test outlast the whole burst with one second of stepping.
            notes.playOnEnable = false;
            root.Add<FixedTimeParticleUpdater>();
            root.Add<PoolableParticleSystem>()._manualUpdate = true;
        });
    }

    /// A row of bills as a segment carries them: a group with its controller, bills in driving order.
    CoinsController& Row(int count) {
        SceneObject& group = Scenes::NewObject("Bills");
        for (int i = 0; i < count; i++) {
            // Bills stand four units apart, so a row of three lies at 0, 4 and 8, and the index in
            // Coins() follows the driving order.
            SceneObject& bill = group.AddChild("Bill", {0, 1, float(i) * 4});
            bill.Add<Collider>().SetTrigger(true);
            bill.Add<Floater>()._activateOnEnable = true;
            bill.Add<Coin>().currencyConfigId = CashId;
        }
        auto& controller = group.Add<CoinsController>();
        // The bills exist before the controller, which is handed the group to search explicitly.
        controller.FindAllChildCoins(group);
        Step();
        return controller;
    }
    // Gives the item a bonus and puts one of it into the inventory. The return type has to be void
    // because ASSERT_TRUE leaves the function with a plain return when it fails.
    void Bonus(Velmora::Inventory::InventoryItemConfig<void>& config, int percent) {
        auto bonus = std::make_shared<BonusCashExtension>();
        bonus->Value = percent;
        config.Extensions.Add(bonus);
        const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
        ASSERT_TRUE(inventory->TryIncreaseCount(config, 1, changes));
    }
    std::int64_t Cash() { return wallet->GetCurrentAmount(*cash); }

    std::shared_ptr<CountedBills> bills = std::make_shared<CountedBills>();
    Velmora::Inventory::InventoryManager* inventory = nullptr;
    Velmora::Currency::WalletManager* wallet = nullptr;
};

TEST_F(CoinTest, ABillPaysFiveTimesTheBonusMultiplierRoundedToEven) {
    CoinsController& row = Row(3);
    ASSERT_EQ(row.Coins().size(), 3u);

    row.Coins()[0]->Collect();
    EXPECT_EQ(Cash(), 5) << "no bonus items";
    Bonus(*car, 50);
    row.Coins()[1]->Collect();
    EXPECT_EQ(Cash(), 5 + 8) << "7.5 goes to the even 8";
    // Bonuses add up before they multiply: 50 and 100 percent make 2.5 times five, or 12.5, where
    // multiplying one by the other would pay 15. Rounding halves up would give 13 here, so this
    // case separates it from rounding to even, which 7.5 alone can't do.
    Bonus(*sportsCar, 100);
    row.Coins()[2]->Collect();
    EXPECT_EQ(Cash(), 5 + 8 + 12) << "12.5 goes to the even 12";

    EXPECT_EQ(bills->total, 3) << "each bill is counted for the level";
    // Collected bills are switched off but stay in the controller's list, so they can still be
    // visited here.
    for (const Ref<Coin>& coin : row.Coins()) EXPECT_FALSE(coin->Owner().ActiveSelf());
}

TEST_F(CoinTest, ACollectedBillStopsTakingTouchesAndItsBurstGoesBackToThePoolWhenItEnds) {
    CoinsController& row = Row(1);
    Coin& coin = *row.Coins()[0];
    Ref<CoinsVfxPool> pool = CoinsVfxPool::Instance();
    ASSERT_TRUE(pool);

    coin.Collect();
    EXPECT_EQ(Cash(), 5);
    EXPECT_FALSE(coin.Owner().Get<Collider>()->IsEnabled()) << "the car's touch cannot reach it again";

    Step();
    EXPECT_EQ(pool->FreeCount(), 0) << "the burst is playing";
    // One second outlasts the half-second burst. The count going from 0 to 1 proves the return,
    // since a pool that never handed anything out could also show 0.
    StepSeconds(1);
    EXPECT_EQ(pool->FreeCount(), 1) << "a burst of half a second has ended and come back";
    SceneObject& again = pool->Get({0, 0, 0}, NoRotation);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(pool->FreeCount(), 0) << "the next bill reuses it";
}

TEST_F(CoinTest, APoolRefusesWhatItDidNotHandOutAndEverythingOnceDisposed) {
    SceneObject& parent = Scenes::NewObject("Pool");
    ObjectPool pool(Template("Prop", [](SceneObject&) {}), &parent);
    // Two objects are made in advance, so taking one leaves one free and one active.
    pool.Warmup(2);
    SceneObject& taken = pool.Get({1, 2, 3}, NoRotation);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.ActiveCount(), 1);

    SceneObject& stranger = Scenes::NewObject("Stranger");
    // A foreign object is reported and otherwise left alone: it stays active and the free count
    // stays at 1.
    pool.Release(stranger);
    EXPECT_TRUE(log.Contains("Attempted to return an object to the pool that wasn't taken from it: Stranger"));
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1);

    pool.Release(taken);
    EXPECT_FALSE(taken.ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 2);
    pool.Dispose();
    EXPECT_THROW(pool.Get({0, 0, 0}, NoRotation), std::logic_error);
    // Disposing twice is allowed and must not throw.
    pool.Dispose();
}

}  // namespace
