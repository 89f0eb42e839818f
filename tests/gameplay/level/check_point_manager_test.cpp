/*
 * Checks how CheckPointManager counts and saves checkpoints, and how CheckPointInGameView shows
 * them. The fixture builds a level for each test and keeps pointers to it and to its manager; the
 * saved count lives in the progress service, where tests plant and read it directly. The view
 * tests build their own flag objects and use the level only as a setting.
 */
#include "gameplay/level/check_point_manager.h"

#include "engine/scene/scene_object.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/level/level_fixture.h"

using namespace level_test;

namespace {

class CheckPointTest : public LevelTest {
protected:
    CheckPointTest() {
        // Set before the level is built. Rows count from zero, so level 7 uses row 6.
        progress->level = 7;
        level = &Build({Segment("Plain"), Segment("Drop-off", {.dropOff = true})},
                       {{SegmentType(0)}, {SegmentType(1)}, {SegmentType(0)}, {SegmentType(1)}});
        manager = level->CheckPointManager.Get();
    }
    LevelManager* level = nullptr;
    CheckPointManager* manager = nullptr;
};

TEST_F(CheckPointTest, TheSavedCountOnlyGrowsAndAResetClearsIt) {
    // The level was built on row 6 of the table: two plain segments, no drop-off groups.
    progress->checkpoint = 3;
    Velmora::UnitsExtensions::GameUnit& car = Car();
    manager->SetCarToCheckPoint(car);
    EXPECT_EQ(progress->checkpoint, 0) << "row 6 has no drop-off to resume at";

    progress->checkpoint = 3;
    manager->AddCheckPoint();
    // The manager counts from its own zero while the saved value keeps the higher of the two: the
    // first call reaches 1 and leaves 3 in place, and the fourth reaches 4 and replaces it.
    EXPECT_EQ(progress->checkpoint, 3) << "never lowered";
    manager->AddCheckPoint();
    manager->AddCheckPoint();
    manager->AddCheckPoint();
    EXPECT_EQ(progress->checkpoint, 4);
    EXPECT_EQ(manager->GetCheckPoint(), 4);

    manager->ResetCheckPoint();
    EXPECT_EQ(progress->checkpoint, 0);
    manager->AddCheckPoint();
    // A result of 1 shows that the reset also cleared the manager's own count, which would
    // otherwise go on to 5.
    EXPECT_EQ(progress->checkpoint, 1);
}

TEST_F(CheckPointTest, NoSavedCheckPointLeavesTheCarAtTheStart) {
    Velmora::UnitsExtensions::GameUnit& car = Car();
    manager->SetCarToCheckPoint(car);
    EXPECT_EQ(level->currentPathIndex, 1) << "the first path only, which the car took as it initialized";
    EXPECT_EQ(Mover(car).DistanceTravelled(), 0);
}

TEST_F(CheckPointTest, TheBannerShowsOnlyAtPassThroughPointsAndSpinsTwoAndAHalfTurns) {
    SceneObject& point = Scenes::NewObject("Point");
    SceneObject& flag = point.AddChild("Checkpoint");
    // The flag is inactive while banner and stand are assigned, so the view first wakes with both
    // in place.
    flag.SetActive(false);
    auto& view = flag.Add<CheckPointInGameView>();
    view._banner = flag.AddChild("Banner");
    view._stand = flag.AddChild("Stand");
    flag.SetActive(true);
    EXPECT_FLOAT_EQ(view._turnaroundAngle, 900);

    view.Initialize(false, true);
    EXPECT_FALSE(flag.ActiveSelf()) << "an armed stop shows none";
    view.OnReached();
    view.Initialize(false, false);
    EXPECT_TRUE(flag.ActiveSelf());

    view.OnReached();
    StepSeconds(0.5f);
    const float halfway = view._banner->LocalEulerAngles().y;
    StepSeconds(0.6f);
    EXPECT_NE(halfway, 0);
    // 900 degrees is two full turns and 180 more. Adding 360 before the remainder makes an angle
    // given as -180 count as 180 too.
    EXPECT_NEAR(std::fmod(view._banner->LocalEulerAngles().y + 360, 360), 180, 0.5f);

    view.Initialize(true, false);
    // No time passes after this call, so the turned pose must be set at once and not by another
    // spin.
    EXPECT_NEAR(std::fmod(view._banner->LocalEulerAngles().y + 360, 360), 180, 0.5f) << "a passed one stands turned";
}

TEST_F(CheckPointTest, TheBannerReadsTheRightWayRoundInAMirroredCity) {
    MirrorFlipCamera::Instance()->_flipHorizontal = true;
    SceneObject& flag = Scenes::NewObject("Checkpoint");
    flag.SetActive(false);
    auto& view = flag.Add<CheckPointInGameView>();
    view._banner = flag.AddChild("Banner");
    view._stand = flag.AddChild("Stand");
    flag.SetActive(true);
    EXPECT_LT(view._banner->LocalScale().x, 0);
    EXPECT_LT(view._stand->LocalScale().x, 0);
    MirrorFlipCamera::Instance()->_flipHorizontal = false;
    // The field is written directly, so the test raises the event itself to make the view turn its
    // scale back.
    MirrorFlipCamera::Instance()->OnFlipped.Invoke();
    EXPECT_GT(view._banner->LocalScale().x, 0);
}

}  // namespace
