/*
 * Follows a race from the offer through its start, standings and end to its results, and checks
 * what each step leaves in the save and in the analytics. Tests place the player by setting the
 * level and move time by changing the clock, then either query the manager or run an engine step
 * to let it notice a deadline. Most replace the drawn opponent patterns with even ones after
 * accepting, since accepting draws random ones. A second Start stands for relaunching on the same
 * save, and shows which state is saved and which lasts for one run.
 */
#include "features/race/race_manager.h"

#include <numeric>

#include "common/events/observable_extensions.h"
#include "engine/core/random.h"
#include "features/race/race_fixture.h"
#include "support/log_capture.h"

namespace RaceTest {
namespace {

using testing::ElementsAre;

class RaceManagerTest : public RaceFixture {};

TEST_F(RaceManagerTest, FirstRunHasNoRaceAndOffersOneFromLevelFour) {
    RaceManager& race = Start();
    // With no race, levels read -1, dates are empty and the player's place is 0, which no real
    // standing uses.
    EXPECT_EQ(race.RaceStartLevel(), -1);
    EXPECT_EQ(race.RaceTargetLevel(), -1);
    EXPECT_EQ(race.RaceStartDate(), "");
    EXPECT_FALSE(race.RaceIsRunning());
    EXPECT_TRUE(race.race->racePlayers.empty());
    EXPECT_EQ(race.GetRealPlayerPlace(), 0);
    const RaceStatus status = race.GetRaceStatus();
    EXPECT_FALSE(status.isRaceStarted);
    EXPECT_FALSE(status.isRaceEnded);
    // The 4 is the lowest level that gets an offer; the 5 is the number of levels to wait after a
    // refusal.
    EXPECT_FALSE(race.CanOfferRace(3, status, 4, 5));
    EXPECT_TRUE(race.CanOfferRace(4, status, 4, 5));
}

TEST_F(RaceManagerTest, LegacyPreferencesAreReadOnce) {
    // The old keys have to be in place before Start, because the import happens while the manager
    // comes up.
    prefs->SetInt("EventNumber", 3);
    prefs->SetInt("Race_promptDeclinedOnLevel", 9);
    prefs->SetInt("Race_startLevel", 5);
    prefs->SetInt("Race_targetLevel", 40);
    prefs->SetString("Race_startDate", "2026-12-29T07:00:00.0000000Z");
    prefs->SetString("Race_targetDate", "2026-12-30T07:00:00.0000000Z");
    prefs->SetInt("Race_isRunning", 1);
    prefs->SetString("RACE_PLAYER_PATTERN_Dani", R"({"target":[1.5,2.5]})");
    // A pattern that cannot be parsed becomes an empty one, and the rest of the import goes on.
    prefs->SetString("RACE_PLAYER_PATTERN_Alex", "not json");
    prefs->SetFloat("FAKE_PLAYER_PERCENT_Dani", 0.9f);
    RaceManager& race = Start();
    const RaceManager::PersistentData& data = race.Data();
    EXPECT_TRUE(data.MigratedFromPlayerPrefs);
    EXPECT_EQ(race.EventNumber(), 3);
    EXPECT_EQ(race.promptDeclinedOnLevel, 9);
    EXPECT_EQ(race.RaceStartLevel(), 5);
    // No old key was set for this value, so it keeps its "none" value of -1.
    EXPECT_EQ(race.RaceLevelWhenRaceEnded(), -1);
    EXPECT_TRUE(race.RaceIsRunning());
    EXPECT_EQ(race.race->racePlayers.size(), 5u);
    ASSERT_EQ(data.FakePlayers.size(), 4u);
    EXPECT_THAT(data.FakePlayers[0]->PlayerProgressPattern, ElementsAre(1.5f, 2.5f));
    EXPECT_FLOAT_EQ(data.FakePlayers[0]->PercentWhenRaceEnd, 0.9f);
    EXPECT_TRUE(data.FakePlayers[1]->PlayerProgressPattern.empty());

    // The import does not run again, whatever the preferences say later.
    prefs->SetInt("EventNumber", 7);
    // The second Start runs on the same save, whose MigratedFromPlayerPrefs mark is already set,
    // so the new 7 is ignored.
    EXPECT_EQ(Start().EventNumber(), 3);
}

TEST_F(RaceManagerTest, AcceptedOnTenTheRaceEndsAtTheStartOfFortyFive) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    // Start level plus the 35 levels of a race: 10 + 35 = 45.
    EXPECT_EQ(race.RaceTargetLevel(), 45);
    EXPECT_TRUE(race.RaceIsRunning());
    EXPECT_EQ(race.lastPromptedLevel, 10);
    ASSERT_EQ(events.seen.size(), 1u);
    // Event number 0, place 1 and 24 * 60 = 1440 minutes.
    EXPECT_EQ(events.seen[0], "race:0:start:1:1440");
    // Every opponent drew its pattern for the place and saved it.
    for (const auto& record : race.Data().FakePlayers) EXPECT_EQ(record->PlayerProgressPattern.size(), 35u);

    EvenPatterns(60);
    levels.level = 44;
    // One level short of the target, so the call records no end; the same call on 45 does.
    race.HandlePlayerRaceComplete();
    EXPECT_TRUE(race.RaceEndDate().empty());
    levels.level = 45;
    race.HandlePlayerRaceComplete();
    EXPECT_EQ(race.RaceLevelWhenRaceEnded(), 45);
    EXPECT_EQ(race.Data().EventNumber, 1);
    // The end event already carries number 1, so the count is raised before the event is sent.
    EXPECT_EQ(events.seen.back(), "race:1:end:1:1440");
    const RaceStatus status = race.GetRaceStatus();
    EXPECT_TRUE(status.isRaceEnded);
    EXPECT_TRUE(race.ShouldShowResults(45, status));
    EXPECT_TRUE(race.RaceIsRunning()) << "running until the results clear it";
}

TEST_F(RaceManagerTest, DecliningWaitsFiveLevelsAndResultsBlockTheirOwnLevel) {
    RaceManager& race = Start();
    levels.level = 7;
    race.DenyRace();
    EXPECT_EQ(race.Data().PromptDeclinedOnLevel, 7);
    const RaceStatus none = race.GetRaceStatus();
    // Declined on 7 with a wait of 5: 11 is still refused and 7 + 5 = 12 is the first level
    // allowed.
    for (int level : {7, 8, 11}) EXPECT_FALSE(race.CanOfferRace(level, none, 4, 5)) << level;
    EXPECT_TRUE(race.CanOfferRace(12, none, 4, 5));

    levels.level = 12;
    race.AcceptRace();
    // A running race blocks a new offer, although level 12 was allowed just before.
    EXPECT_FALSE(race.CanOfferRace(12, race.GetRaceStatus(), 4, 5));
    levels.level = 20;
    // Clearing the race empties its dates and the saved patterns, and remembers level 20: no new
    // offer comes there, but 21 may have one.
    race.DestroyRace();
    EXPECT_FALSE(race.RaceIsRunning());
    EXPECT_EQ(race.RaceStartDate(), "");
    for (const auto& record : race.Data().FakePlayers) EXPECT_TRUE(record->PlayerProgressPattern.empty());
    EXPECT_FALSE(race.CanOfferRace(20, race.GetRaceStatus(), 4, 5));
    EXPECT_TRUE(race.CanOfferRace(21, race.GetRaceStatus(), 4, 5));
}

TEST_F(RaceManagerTest, TimeUpDuringALevelWaitsForAnotherLevelOrARestart) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    // At ten hours a level the opponents have gained only two levels after 25 hours, so the race
    // can end only by its deadline.
    EvenPatterns(600);
    int ended = 0;
    Velmora::DisposableActions::AddListener(race.onEnd, [&] { ended++; });
    levels.level = 30;
    clock.now += TimeSpan::FromHours(25);
    // The deadline is noticed during a step, not when the clock is moved.
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(race.raceEndedOnLevel, 30);
    EXPECT_EQ(race.RaceLevelWhenRaceEnded(), 30);
    Step();
    EXPECT_EQ(ended, 1) << "the end is recorded once";
    EXPECT_FALSE(race.ShouldShowResults(30, race.GetRaceStatus()));
    EXPECT_TRUE(race.ShouldShowResults(31, race.GetRaceStatus()));
    EXPECT_EQ(race.Data().EventNumber, 0) << "only reaching the target counts";

    RaceManager& again = Start();
    // Level 30 was refused before the restart and is accepted now: the hold on the level where
    // time ran out lasts only for that run.
    EXPECT_TRUE(again.ShouldShowResults(30, again.GetRaceStatus()));
}

TEST_F(RaceManagerTest, PlayerWinsTiesButNotAgainstAnOpponentWhoFinished) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    EvenPatterns(60);
    // Dani needs 10 minutes a level and the others 60. After 150 minutes Dani has gained 15 levels
    // and they have gained 2, so the player on 12 ties with three and trails one.
    Opponent(0).playerProgressPattern.assign(35, 10);
    clock.now += TimeSpan::FromMinutes(150);  // Alex, John and Emma are on level 12
    levels.level = 12;
    EXPECT_EQ(Opponent(1).GetProgress(), 12);
    EXPECT_EQ(race.GetRealPlayerPlace(), 2) << "Dani is ahead";
    // 150 + 210 = 360 minutes, past the 35 * 10 = 350 that Dani's pattern lasts.
    clock.now += TimeSpan::FromMinutes(210);  // Dani has run out of pattern: the race ends now
    levels.level = 45;
    // A finished opponent reports one level past the target, 45 + 1, so a player who reaches 45
    // later cannot win the tie.
    EXPECT_EQ(Opponent(0).GetProgress(), 46);
    EXPECT_FALSE(race.RaceEndDate().empty());
    EXPECT_EQ(race.GetRealPlayerPlace(), 2);
    EXPECT_EQ(race.race->racePlayers[0]->GetProgress(), 45) << "the player keeps the level of the end";
}

TEST_F(RaceManagerTest, AClockSetBackBeforeTheStartIsToldOnceAndTheRaceGoesOnWhenItCatchesUp) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    EvenPatterns(60);
    clock.now += TimeSpan::FromMinutes(90);
    EXPECT_EQ(Opponent(0).GetProgress(), 11);

    LogCapture log;
    // 90 minutes forward and 120 back leave the clock 30 minutes before the start, the figure
    // expected in the log.
    clock.now = clock.now - TimeSpan::FromMinutes(120);
    // Eighty queries must produce one message; a warning for each query would flood the log.
    for (int query = 0; query < 20; query++)
        for (int i = 0; i < 4; i++) EXPECT_EQ(Opponent(i).GetProgress(), 0);
    EXPECT_EQ(log.Count("Race didn't start."), 1);
    EXPECT_EQ(log.Count("30 minutes after the clock's"), 1);
    EXPECT_FALSE(race.GetRaceStatus().isRaceEnded);

    // One minute after the start again, so the opponent is back on its first level, 10. Going back
    // 5 minutes then falls before the start a second time.
    clock.now += TimeSpan::FromMinutes(31);
    EXPECT_EQ(Opponent(0).GetProgress(), 10);
    clock.now = clock.now - TimeSpan::FromMinutes(5);
    Opponent(0).GetProgress();
    EXPECT_EQ(log.Count("Race didn't start."), 2) << "a new stop of the clock is told again";
}

TEST_F(RaceManagerTest, RestartGivesOpponentsNewPatternsAndOtherSpeeds) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    EXPECT_FLOAT_EQ(Opponent(3).percentWhenRaceEnd, 0.4f);
    // Copied, because the next Start destroys the opponent that owns the pattern.
    const std::vector<float> before = Opponent(0).playerProgressPattern;

    RaceManager& again = Start();
    ASSERT_EQ(again.race->racePlayers.size(), 5u);
    // Must be checked before the place is asked for: that call draws the new patterns.
    EXPECT_TRUE(Opponent(0).playerProgressPattern.empty());
    const float speeds[] = {0.95f, 0.9f, 1.5f, 0.5f};
    for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(Opponent(i).percentWhenRaceEnd, speeds[i]);
    again.GetRealPlayerPlace();
    EXPECT_NE(Opponent(0).playerProgressPattern, before);
    // John is opponent 2, so the saved record carries the same 1.5 as the live player.
    EXPECT_FLOAT_EQ(again.GetOrCreateFakePlayer("John").PercentWhenRaceEnd, 1.5f);
    EXPECT_EQ(again.RaceTargetLevel(), 45);
}

TEST_F(RaceManagerTest, PrizesGoInOrderThenCashOnlyWhenConfigured) {
    RaceManager& race = Start();
    EXPECT_EQ(race.AvailablePrize()->prizeId, 0);
    skins.Unlock("RaceModeChar", 0);
    skins.Unlock("RaceModeChar", 2);
    // Cars 0 and 2 are owned, so the first one still missing is 1; the search does not stop at an
    // owned car.
    EXPECT_EQ(race.AvailablePrize()->prizeId, 1);
    skins.Unlock("RaceModeChar", 1);
    EXPECT_EQ(race.AvailablePrize()->prizeType, PrizeType::Coin);

    RaceManager& noCash = Start(false);
    // The skins outlive the restart, so all three cars are still owned and without a cash prize
    // nothing is left to win. That alone blocks the offer, although level 10 is high enough.
    EXPECT_EQ(noCash.AvailablePrize(), nullptr);
    EXPECT_FALSE(noCash.CanOfferRace(10, noCash.GetRaceStatus(), 4, 5));

    Prize car;
    car.prizeId = 2;
    car.HandleWinPrize(skins, &events);
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"RaceModeChar", 2}));
    EXPECT_EQ(events.seen.back(), "skin_change:racemodechar_2");
}

TEST_F(RaceManagerTest, TimeShiftIsCappedByTheTimeElapsedOrLeft) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    EvenPatterns(600);
    const DateTime start = DateTime::Parse(race.RaceStartDate());
    clock.now += TimeSpan::FromMinutes(30);
    // A positive shift moves the start later and so takes back elapsed time. Only 30 minutes have
    // passed, so 100 is cut to 30.
    race.ProgressInTime(100);
    EXPECT_EQ(DateTime::Parse(race.RaceStartDate()) - start, TimeSpan::FromMinutes(30));

    race.ProgressInTime(-60);
    // From +30, a shift of -60 puts the start 30 minutes before the original one. An hour has then
    // elapsed, well under the 600 minutes of a level, so the opponent stays on 10.
    EXPECT_EQ(DateTime::Parse(race.RaceStartDate()) - start, TimeSpan::FromMinutes(-30));
    EXPECT_EQ(Opponent(0).GetProgress(), 10);

    // Past the deadline: the race ends at once and the shift stops there.
    race.ProgressInTime(-100000);
    EXPECT_LE(race.GetRaceStatus().timeLeft, TimeSpan());
    EXPECT_TRUE(race.GetRaceStatus().isRaceEnded);
    const std::string moved = race.RaceStartDate();
    race.ProgressInTime(-10);
    EXPECT_EQ(race.RaceStartDate(), moved) << "an ended race does not move";
}

TEST_F(RaceManagerTest, UnreadableDeadlineCountsAsEnded) {
    RaceManager& race = Start();
    // No race was accepted: a deadline text that is not empty is enough to count as started, and
    // one that cannot be read leaves zero time and ends the race.
    race.race->targetDate = "soon";
    const RaceStatus status = race.GetRaceStatus();
    EXPECT_TRUE(status.isRaceStarted);
    EXPECT_EQ(status.timeLeft, TimeSpan());
    EXPECT_TRUE(status.isRaceEnded);
}

TEST_F(RaceManagerTest, PatternsAddUpToTheirFactorOfTheRaceAndSlowDownAlongIt) {
    RaceManager& race = Start();
    levels.level = 10;
    race.AcceptRace();
    for (std::uint64_t seed = 1; seed <= 40; seed++) {
        // Seeding the shared generator makes each draw repeatable, and a failing check prints its
        // seed.
        Random() = RandomGenerator(seed);
        const std::vector<float> drawn = race.race->GeneratePatterns(0.2f, 1.5f, false);
        ASSERT_EQ(drawn.size(), 35u);
        // The sum as a share of the 1440 minutes of a race: below 1 the opponent finishes before
        // the deadline, above 1 it does not. The 0.01 allows for rounding in the float sum.
        const float factor = std::accumulate(drawn.begin(), drawn.end(), 0.f) / 1440;
        EXPECT_GE(factor, 0.9f - 0.01f) << seed;
        EXPECT_LE(factor, 3.0f + 0.01f) << seed;
    }
    // A fast opponent's levels add up to between 0.8 and 0.85 of the race, 1152 to 1224 minutes,
    // so it finishes in time.
    const std::vector<float> fast = race.race->GeneratePatterns(0.2f, 1.5f, true);
    const float factor = std::accumulate(fast.begin(), fast.end(), 0.f) / 1440;
    EXPECT_GE(factor, 0.8f - 0.01f);
    EXPECT_LE(factor, 0.85f + 0.01f);
    EXPECT_GT(fast.back(), 4 * fast.front()) << "a fast opponent keeps level order";
}

}  // namespace
}  // namespace RaceTest
