#include "features/achievements/bills_collected_manager.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/pickups/coin.h"
#include "gameplay/pickups/coins_controller.h"
#include "gameplay/pickups/register_pickups_types.h"

namespace {

using namespace level_test;

/// Bills already taken on a level, as a replay finds them.
class TakenBills final : public Object, public IBillsCollectedManager {
public:
    int LifetimeTotal() const override { return taken; }
    int GetCollectedCountForLevel(int level) const override { return level == takenOn ? taken : 0; }
    Event<int>& OnTotalChanged() override { return changed; }
    void Add(int, int) override {}

    Event<int> changed;
    int taken = 0, takenOn = 0;
};

/// A straight segment with its bills in a group down the lane, the last of them nested under the one before.
Template BilledSegment() {
    return Template("Billed", [](SceneObject& root) {
        auto& segment = root.Add<MainSegmentControl>();
        segment.StartStraightPos = root.AddChild("Start");
        segment.EndStraightPos = root.AddChild("End", {0, 0, 40});
        segment.pathIDs.push_back(FollowPath(root, "Path", {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}}));
        SceneObject& group = root.AddChild("Bills");
        group.Add<CoinsController>();
        SceneObject* parent = &group;
        for (int i = 0; i < 3; i++) {
            SceneObject& bill = (i == 2 ? *parent : group).AddChild("Bill " + std::to_string(i), {0, 1, 10.f + i * 4});
            bill.Add<Coin>();
            parent = &bill;
        }
        segment.CoinsControllers = {Ref<SceneObject>(&group)};
    });
}

class LevelBillsTest : public LevelTest {
protected:
    LevelBillsTest() {
        GameplayPickups::RegisterTypes();
        engine.Services().BindInstance(bills);
    }

    /// Whether each bill of the level shows, in driving order.
    static std::vector<bool> Showing(LevelManager& level) {
        std::vector<bool> showing;
        for (const Ref<Coin>& coin : level.Owner().GetAllInChildren<Coin>(Inactive::Include))
            showing.push_back(coin->Owner().ActiveSelf());
        return showing;
    }

    std::shared_ptr<TakenBills> bills = std::make_shared<TakenBills>();
};

TEST_F(LevelBillsTest, ABillTakenOnAnEarlierAttemptIsHiddenWhenTheLevelIsBuilt) {
    // Counted in the order the car meets them, across segments and into nested groups.
    bills->taken = 4;
    bills->takenOn = progress->level;
    LevelManager& level = Build({BilledSegment()}, {{SegmentType(0)}, {SegmentType(0)}});
    Step(2);
    EXPECT_THAT(Showing(level), testing::ElementsAre(false, false, false, false, true, true));
}

TEST_F(LevelBillsTest, AnotherLevelsBillsHideNone) {
    bills->taken = 4;
    bills->takenOn = progress->level + 1;
    LevelManager& level = Build({BilledSegment()}, {{SegmentType(0)}, {SegmentType(0)}});
    Step(2);
    EXPECT_THAT(Showing(level), testing::ElementsAre(true, true, true, true, true, true));
}

}  // namespace
