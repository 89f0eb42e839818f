// The tutorials of a first start, as the driver plays them.
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "driven_game.h"
#include "engine/inject/container.h"
#include "features/tutorial/tutorial_config.h"
#include "features/tutorial/tutorial_manager.h"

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
    EXPECT_FALSE(tutorials.IsPlaying());
    auto& board = Engine::Services().Resolve<Controllers::Merge::IMergeManager>();
    std::vector<int> levels;
    for (const Data::Items::IMergeItemConfig* item : board.GetItemsInField()) levels.push_back(item->Level());
    EXPECT_THAT(levels, testing::ElementsAre(2)) << "the two cars it gave were merged";
    EXPECT_EQ(Events("tutorial_start").size(), 1u);
    ASSERT_EQ(Events("tutorial_finish").size(), 1u);
    EXPECT_EQ(Events("tutorial_finish")[0]["name"], "MergeTutorial");
}

}  // namespace
