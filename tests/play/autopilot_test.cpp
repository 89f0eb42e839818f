// The driver's own player on a level with someone in the road, and the revive that a crash offers.
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_system.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/investors/investor_ride_complete_panel.h"
#include "play/driven_game.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Held on, the car comes up to the walker before they are off its lane.
constexpr float WalkerAhead = 25, WalkerPace = 0.5f;

TEST_F(DrivenGame, ACarefulDriveLetsAWalkerCrossAndWinsWhereARecklessOneRunsThemOver) {
    for (const char* style : {"careful", "reckless"}) {
        SCOPED_TRACE(style);
        Launch(R"({"ads": "none"})");
        Do("wait 20 HOLD TO DRIVE");
        Ref<AudioManagerOld> sound = AudioManagerOld::Instance();
        EXPECT_EQ(sound->_musicAudioSource->Clip(), sound->menuMusic) << "the menu's music until the first touch";
        DriveToTheFirstStop();
        EXPECT_EQ(sound->_musicAudioSource->Clip(), sound->gameplayMusic);
        RoadWalker& walker = PutWalkerAhead(WalkerAhead, WalkerPace);
        Ref<RoadWalker> seen = walker;
        const Json answer = Do(std::string("drive ") + style);
        if (std::string_view(style) == "careful") {
            EXPECT_EQ(answer["result"], "won");
            EXPECT_FALSE(seen->wasHit);
            EXPECT_THAT(Texts(), IsSupersetOf({"COMPLETED", "LEVEL 1"}));
        } else {
            // No advert to pay for a revive: the level is lost at once.
            EXPECT_EQ(answer["result"], "failed");
            EXPECT_TRUE(seen->wasHit);
            EXPECT_THAT(Texts(), IsSupersetOf({"FAILED", "LEVEL 1"}));
        }
        TearDown();
    }
}

TEST_F(DrivenGame, LevelsGoesOnPastAPopupLeftOpenUnderTheLostCard) {
    Launch(R"({"ads": "none"})");
    DriveToTheFirstStop();
    PutWalkerAhead(WalkerAhead, 0);
    ASSERT_EQ(Do("drive reckless")["result"], "failed");
    // An investor's farewell that opened as the car was wrecked: the lost card lies over it, and its buttons, though
    // their names can be found, take no touch.
    Ref<InvestorRideCompletePanel> farewell = Scenes::FindComponent<InvestorRideCompletePanel>(Inactive::Include);
    ASSERT_TRUE(farewell);
    farewell->Open(680, {}, {});
    Do("step 240");
    ASSERT_TRUE(UiSystem::Current().FindVisible("LoseItButton"));

    const Json levels = Do("levels 1");
    EXPECT_EQ(levels["won"], 1) << levels;
}

/// The last stop as a driver may meet it: the investor's farewell comes up, and the last passenger pays while it is
/// being turned down.
class LastStop : public Component {
public:
    void OnFrame() override {
        if (++_frames == 10) {
            auto farewell = Scenes::FindComponent<InvestorRideCompletePanel>(Inactive::Include);
            farewell->looseItDelay = 0;
            farewell->Open(680, {}, {});
        }
        if (_frames == 25) GameCanvasControl::Instance()->HandleLevelComplete();
    }

private:
    int _frames = 0;
};

TEST_F(DrivenGame, LevelsCountsALevelWonWhileAPopupIsAnsweredAsWon) {
    Launch(R"({"ads": "none"})");
    DriveToTheFirstStop();
    LevelManager::Instance()->Owner().Add<LastStop>();
    const Json levels = Do("levels 1");
    EXPECT_EQ(levels["won"], 1) << levels;
    EXPECT_EQ(levels["failed"], 0) << levels;
}

TEST_F(DrivenGame, DriveStopsAtTheRaceOfferAndLevelsTurnsItDown) {
    // Level 4 offers the race once the free pass window is closed; it lies over the tap area before the first touch.
    folder.Write("data-1/Saves.Guest.Guest/LevelProgressManager.json",
                 R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":4,"Checkpoint":0})");
    Launch(R"({"ads": "none"})");
    Do("wait 20 HOLD TO DRIVE");
    EXPECT_EQ(Do("drive careful")["result"], "prompt");
    EXPECT_TRUE(UiSystem::Current().FindVisible("RaceAcceptButton"));

    const Json levels = Do("levels 1");
    EXPECT_EQ(levels["won"], 1) << levels;
    EXPECT_EQ(Events("pop_up").back().value("result", ""), "deny") << "the offer was turned down, not taken";
    EXPECT_EQ(Events("event_action").size(), 0u) << "no race started";
}

/// A crash after the first passenger boarded, with adverts to pay for a revive.
class ReviveTest : public DrivenGame {
protected:
    void Crash() {
        Launch(R"({"ads": "fill"})");
        // A revive is offered once a passenger has been delivered.
        HoldUntil([] { return GameCanvasControl::Instance()->NumberOfPeople >= 1; });
        walker = PutWalkerAhead(WalkerAhead, 0);
        const Json answer = Do("drive reckless");
        ASSERT_EQ(answer["result"], "prompt");
        ASSERT_TRUE(walker->wasHit);
        EXPECT_THAT(Texts(), IsSupersetOf({"CONTINUE?", "LEVEL 1"}));
    }
    bool IsCarDead() { return Car()->GetAbility<DeathAbility>()->IsDeath; }

    Ref<RoadWalker> walker;
};

TEST_F(ReviveTest, ARewardedAdvertRevivesTheCarWhichDrivesOnToWin) {
    Crash();
    Do("wait 2 REVIVE");
    Do("tap ReviveButton");
    Do("wait 10 Reward earned! Close the ad");
    Do("tap AdClose");
    Do("step 30");
    EXPECT_FALSE(IsCarDead());
    EXPECT_FALSE(walker->Owner().ActiveInHierarchy()) << "what hit the car does not come back";

    const Json answer = Do("drive careful");
    EXPECT_EQ(answer["result"], "won");
    EXPECT_THAT(Texts(), IsSupersetOf({"COMPLETED", "LEVEL 1"}));
    const std::vector<Json> finishes = Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u) << "a revived level reports only its end";
    EXPECT_EQ(finishes[0]["result"], "win");
    EXPECT_EQ(finishes[0]["continue"], true);
    EXPECT_GE(finishes[0]["minor_collisions"], 1);
    EXPECT_EQ(Events("level_start").size(), 1u) << "the tap after the revive starts nothing new";
}

TEST_F(ReviveTest, TurningTheReviveDownFailsTheLevelOnceAndRestartsIt) {
    Crash();
    Ref<AudioManagerOld> sound = AudioManagerOld::Instance();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->_loopAudioSource->Clip(), sound->ReviveCountdown) << "the countdown ticks";
    EXPECT_TRUE(sound->_loopAudioSource->IsPlaying());
    Do("wait 3 No, thanks");
    Do("tap NoThanksButton");
    Do("wait 5 FAILED");
    EXPECT_THAT(Texts(), Contains("FAILED"));
    EXPECT_FALSE(sound->_loopAudioSource->IsPlaying());
    EXPECT_TRUE(IsCarDead());
    const std::vector<Json> finishes = Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["result"], "loose");
    EXPECT_EQ(Events("result_window").size(), 1u);

    const Json levels = Do("levels 1");
    EXPECT_EQ(levels["won"], 1) << "the same level again, from its check point, and won";
    EXPECT_THAT(Texts(), IsSupersetOf({"LEVEL 2", "HOLD TO DRIVE"}));
}

}  // namespace
