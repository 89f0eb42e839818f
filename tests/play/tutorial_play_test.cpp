// The tutorials of a first start, as the driver plays them.
#include "collection/garage/drag_control.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "collection/skins/character_skins_manager.h"
#include "driven_game.h"
#include "engine/core/input.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "features/tutorial/tutorial_config.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/tutorial_pointer.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "features/vip/vip_manager.h"
#include "flow/ui/constants.h"

namespace {

using TutorialPlayTest = DrivenGame;

TEST_F(TutorialPlayTest, TheSecondLevelTeachesAMergeThatTheDriverFollowsThroughAndHoldsTheBackKeyMeanwhile) {
    Launch();
    Do("levels 1");
    auto& tutorials = Engine::Services().Resolve<ITutorialManager>();
    ASSERT_TRUE(tutorials.IsPlaying());
    EXPECT_EQ(tutorials.PlayingTutorialConfig()->AssetName, "MergeTutorial");
    Do("step 60");
    EXPECT_THAT(Texts(), testing::Contains("👆"));
    // On the home overlay the back key leaves the game, but not while a tutorial shows the way.
    Do("back");
    Do("step 2");
    EXPECT_FALSE(engine->IsQuitRequested());

    Do("levels 1");
    // The next level brings the garage's tutorial; the merge's is done.
    ASSERT_TRUE(tutorials.IsPlaying());
    EXPECT_EQ(tutorials.PlayingTutorialConfig()->AssetName, "GarageTutorial");
    auto& board = Engine::Services().Resolve<Controllers::Merge::IMergeManager>();
    // The list holds one level for each car on the board, so a single 2 means that two cars of
    // level 1 have become one car.
    std::vector<int> levels;
    for (const Data::Items::IMergeItemConfig* item : board.GetItemsInField()) levels.push_back(item->Level());
    EXPECT_THAT(levels, testing::ElementsAre(2)) << "the two cars it gave were merged";
    // Two starts against one finish: the garage's tutorial has begun but is still open at this
    // point.
    EXPECT_EQ(Events("tutorial_start").size(), 2u);
    ASSERT_EQ(Events("tutorial_finish").size(), 1u);
    EXPECT_EQ(Events("tutorial_finish")[0]["name"], "MergeTutorial");
}

TEST_F(TutorialPlayTest, WhileTheDragIsShownTheCarsCanBeNeitherSoldNorEquippedAndTheMergeStillTeaches) {
    Launch();
    Do("levels 1");
    auto& tutorials = Engine::Services().Resolve<ITutorialManager>();
    ASSERT_TRUE(tutorials.IsPlaying());
    UiSystem& ui = UiSystem::Current();
    // Into the board by the finger the tutorial shows, then on to where it shows the drag.
    Ref<TutorialPointer> pointer = Scenes::FindComponent<TutorialPointer>();
    Ref<TutorialPointerMove> mover = Scenes::FindComponent<TutorialPointerMove>();
    // The finger may take some frames to find its target. The loop gives it up to 120, and the
    // assertion after it tells a timeout from success.
    for (int frame = 0; frame < 120 && !(pointer && pointer->Target()); frame++) Do("step 1");
    ASSERT_TRUE(pointer && pointer->Target());
    std::optional<Vec2> button = ui.ScreenCenterOf(pointer->Target()->Owner());
    ASSERT_TRUE(button);
    Input::ReportPress(*button);
    // A frame runs between press and release, so that the game sees them as two separate events of
    // one tap.
    Do("step 1");
    Input::ReportRelease();
    // The drag is shown only after the tap has led to the board. From() is read further down, so
    // the mover has to be moving by then.
    for (int frame = 0; frame < 240 && !mover->IsMoving(); frame++) Do("step 1");
    ASSERT_TRUE(mover->IsMoving());

    auto& board = Engine::Services().Resolve<Controllers::Merge::IMergeManager>();
    // Reads the board anew at each call, so it can be compared after every drop.
    auto levelsOnBoard = [&board] {
        std::vector<int> levels;
        for (const Data::Items::IMergeItemConfig* item : board.GetItemsInField()) levels.push_back(item->Level());
        return levels;
    };
    for (const char* place : {"SaleArea", "EquipZone"}) {
        Ref<SceneObject> target = Scenes::FindObject(place);
        ASSERT_TRUE(target) << place;
        // The drag starts where the finger shows it. That point is in world space and has to be
        // converted, while the centre of the target already comes in screen coordinates.
        const Vec2 from = ui.WorldToScreen(mover->From());
        const std::optional<Vec2> to = ui.ScreenCenterOf(*target);
        ASSERT_TRUE(to) << place;
        Input::ReportPress(from);
        Do("step 1");
        for (int frame = 1; frame <= 20; frame++) {
            // Moves in twenty equal parts with a frame after each: frame 5 is a quarter of the way
            // and frame 20 lies exactly on the target, so the release happens over it.
            Input::ReportMove(from + (*to - from) * (float(frame) / 20));
            Do("step 1");
        }
        Input::ReportRelease();
        Do("step 30");
        // Two cars of level 1 mean that neither was sold or equipped and that they were not merged
        // by the drag either.
        EXPECT_THAT(levelsOnBoard(), testing::ElementsAre(1, 1)) << "a car was dropped on " << place;
        EXPECT_TRUE(tutorials.IsPlaying());
    }

    // The driver follows the drag the finger shows; the cars merge and the tutorial ends.
    Do("levels 1");
    ASSERT_TRUE(tutorials.PlayingTutorialConfig());
    EXPECT_EQ(tutorials.PlayingTutorialConfig()->AssetName, "GarageTutorial");
    EXPECT_THAT(levelsOnBoard(), testing::ElementsAre(2));
    ASSERT_EQ(Events("tutorial_finish").size(), 1u);
}

/// With the VIP cars just granted, the garage opens on their page instead of the first.
class GarageTutorialPlayTest : public DrivenGame, public testing::WithParamInterface<bool> {};

TEST_P(GarageTutorialPlayTest, TheThirdLevelLeadsIntoTheGarageWithThePagesHeldWhileTheGivenCarIsChosen) {
    Launch();
    Do("levels 2");
    if (GetParam()) Engine::Services().Resolve<Velmora::Vip::IVipManager>().SetIndicatorVIP(true);
    auto& tutorials = Engine::Services().Resolve<ITutorialManager>();
    ASSERT_TRUE(tutorials.IsPlaying());
    EXPECT_EQ(tutorials.PlayingTutorialConfig()->AssetName, "GarageTutorial");
    Ref<TutorialPointer> pointer = Scenes::FindComponent<TutorialPointer>();
    // Taps whatever the finger points at, after waiting up to 180 frames for a target. The frame
    // after the release lets the tap take effect before the caller checks anything. A failed
    // ASSERT leaves only the lambda, not the test.
    auto tapPointed = [&] {
        for (int frame = 0; frame < 180 && !pointer->Target(); frame++) Do("step 1");
        ASSERT_TRUE(pointer->Target());
        std::optional<Vec2> at = UiSystem::Current().ScreenCenterOf(pointer->Target()->Owner());
        ASSERT_TRUE(at);
        Input::ReportPress(*at);
        Do("step 1");
        Input::ReportRelease();
        Do("step 1");
    };
    tapPointed();
    // Right after the tap the finger may still hold its former target, so the wait is for the car
    // by name and not for just any target.
    for (int frame = 0; frame < 180 && !(pointer->Target() && pointer->Target()->Owner().Name() == "CashChar1");
         frame++)
        Do("step 1");
    ASSERT_TRUE(pointer->Target());
    EXPECT_EQ(pointer->Target()->Owner().Name(), "CashChar1") << "the pointer shows the car it gave";
    Ref<DragControl> swipe = Scenes::FindComponent<DragControl>();
    ASSERT_TRUE(swipe);
    EXPECT_FALSE(swipe->IsEnabled()) << "the pages hold still meanwhile";
    auto& skins = Engine::Services().Resolve<ICharacterSkinsManager>();
    EXPECT_TRUE(skins.IsUnlocked(Constants::CashChar, 1));

    tapPointed();
    // The second tap chooses the given car. The same tap has to release the pages, which were held
    // only until the choice was made.
    EXPECT_EQ(skins.GetSelected(), (std::pair<std::string, int>{Constants::CashChar, 1}));
    EXPECT_TRUE(swipe->IsEnabled());
    Do("levels 1");
    EXPECT_FALSE(tutorials.IsPlaying());
    const std::vector<Json> finished = Events("tutorial_finish");
    // Both tutorials have finished by now, the merge's first, so the garage's event is the one at
    // index 1.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1]["name"], "GarageTutorial");
}

// Bool() supplies false and true, so the test runs once without the VIP grant and once with it.
INSTANTIATE_TEST_SUITE_P(AfterAVipGrantOrNot, GarageTutorialPlayTest, testing::Bool());

}  // namespace
