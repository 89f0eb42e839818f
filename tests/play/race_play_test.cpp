// The race in the running game: offered by play on level 4 once the free pass window is closed, taken, then its bar,
// its standings after the next level and its events with the running race in their general parameters.
#include "engine/ui/ui_system.h"
#include "features/race/race_manager.h"
#include "play/driven_game.h"

namespace {

class RacePlayTest : public DrivenGame {
protected:
    bool Visible(const std::string& text) { return UiSystem::Current().FindVisible(text) != nullptr; }
    std::vector<std::string> Values(const std::string& event, const std::string& parameter) {
        std::vector<std::string> values;
        for (const Json& params : Events(event)) values.push_back(params[parameter].dump());
        return values;
    }
};

TEST_F(RacePlayTest, OfferedOnLevelFourTakenAndFollowedByTheStandings) {
    Launch();
    Do("wait 20 HOLD TO DRIVE");
    EXPECT_EQ(Do("levels 3")["won"], 3);
    Do("wait 20 HOLD TO DRIVE");
    Do("step 30");
    ASSERT_TRUE(Visible("FreePassCloseButton")) << "level 4 opens the free pass too";
    EXPECT_FALSE(Visible("RaceAcceptButton")) << "the offer waits for the window";
    Do("tap FreePassCloseButton");
    Do("step 60");
    ASSERT_TRUE(Visible("RaceAcceptButton"));
    EXPECT_TRUE(Visible("Be first through 35 levels and win this car!"));
    Do("tap RaceAcceptButton");
    Do("step 60");

    Ref<RaceManager> race = RaceManager::Instance();
    ASSERT_TRUE(race);
    EXPECT_TRUE(race->RaceIsRunning());
    EXPECT_EQ(race->RaceTargetLevel(), 39);
    EXPECT_FALSE(Visible("RaceAcceptButton"));
    EXPECT_TRUE(Visible("⏱")) << "the race bar is on the display";
    EXPECT_THAT(Values("pop_up", "result"), testing::ElementsAre("\"show\"", "\"accept\""));
    EXPECT_THAT(Values("event_action", "action"), testing::ElementsAre("\"start\""));
    EXPECT_THAT(Values("event_action", "event_num"), testing::ElementsAre("0"));

    // The standings come up over the result screen; the driver goes on past them.
    EXPECT_EQ(Do("levels 1")["won"], 1);
    EXPECT_THAT(Values("open_window", "window_id"), testing::Contains("\"leaderboard\""));
    EXPECT_THAT(Values("level_finish", "current_events"), testing::Contains("\"race\""));
    EXPECT_TRUE(race->RaceIsRunning());
}

}  // namespace
