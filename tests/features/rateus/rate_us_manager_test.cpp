/*
 * Checks the rules of the rate-us service without any window: when the native review flag goes up,
 * when the five-star window may be shown, and what is written to the saves. The service is started
 * over saves and a config chosen by the test, and time moves by hand. Calling Start again after a
 * restart of the saves plays the part of a new run of the game.
 */
#include "features/rateus/rate_us_manager.h"

#include "engine/device/preferences.h"
#include "rate_us_fixture.h"

namespace RateUsTest {
namespace {

using RateUsService = RateUsFixture;

/// The games, from 1 to `count`, after which the review flag went up.
std::vector<int> FlaggedGames(RateUsManager& manager, GameData& data, int count) {
    std::vector<int> flagged;
    for (int game = 1; game <= count; game++) {
        // The flag is lowered before each game. Otherwise one raised flag would make the later
        // games count as flagged too.
        data.ShowReview = false;
        manager.RegisterGamePlayed();
        if (data.ShowReview) flagged.push_back(game);
    }
    return flagged;
}

TEST_F(RateUsService, TheReviewFlagRisesEveryFiveEarlyGamesThenEveryTen) {
    RateUsManager& manager = Start();
    // Below game 10 the step is 5, which gives game 5. From there multiples of 10 count, so 15 is
    // not in the list.
    EXPECT_EQ(FlaggedGames(manager, Data(), 31), (std::vector<int>{5, 10, 20, 30}));
    EXPECT_NE(saves->Saved("RateUs").find("\"GamesPlayed\":31"), std::string::npos);
}

TEST_F(RateUsService, TheConfigsCadenceIsBoundedAndCanSwitchThePromptOff) {
    struct Case {
        int early, earlyMax, regular;
        bool enabled;
        std::vector<int> flagged;
    };
    // A game is flagged by either step. A regular step of 0 is raised to 1 and so takes in all six
    // games, even those below the early limit of 10. With an early limit of -4 no game is early,
    // and just game 4 matches the step of 4. With 0, 3, 6 the early step becomes 1: games 1 and 2
    // are flagged, then 6.
    for (const Case& each : {Case{5, 10, 0, true, {1, 2, 3, 4, 5, 6}}, Case{5, 10, 1, true, {1, 2, 3, 4, 5, 6}},
                             Case{3, -4, 4, true, {4}}, Case{0, 3, 6, true, {1, 2, 6}}, Case{5, 10, 10, false, {}}}) {
        // Fresh saves restart the count at zero; with the old ones the second case would begin at
        // game 7.
        saves = std::make_shared<BoundSaves>();
        Config().NativeReviewEarlyModulo = each.early;
        Config().NativeReviewEarlyMaxGamesExclusive = each.earlyMax;
        Config().NativeReviewRegularModulo = each.regular;
        Config().EnableNativeReview = each.enabled;
        EXPECT_EQ(FlaggedGames(Start(), Data(), 6), each.flagged)
            << each.early << " " << each.earlyMax << " " << each.regular;
    }
}

TEST_F(RateUsService, TheWindowWaitsForFiveLevelsThenShowsThreeTimesAtMostOnceADay) {
    RateUsManager& manager = Start();
    EXPECT_FALSE(manager.TryBeginWindowShow(4));
    // A granted show is counted and dated by this same call, so asking is not free of effect.
    EXPECT_TRUE(manager.TryBeginWindowShow(5));
    EXPECT_NE(saves->Saved("RateUs").find(R"("ShowsCount":1,"LastShowDateTimeUtcIso":"2026-03-01T09:00:00.0000000Z")"),
              std::string::npos)
        << saves->Saved("RateUs");

    // 23 hours 54 minutes is six minutes short of a day, and the 12 added below bring it to six
    // minutes over. The refusal in between must not move the stored time, or the next attempt
    // would be refused as well.
    clock->Advance(TimeSpan::FromMinutes(23 * 60 + 54));
    EXPECT_FALSE(manager.TryBeginWindowShow(9)) << "within a day of the last show";
    clock->Advance(TimeSpan::FromMinutes(12));
    EXPECT_TRUE(manager.TryBeginWindowShow(9));
    clock->Advance(TimeSpan::FromDays(2));
    EXPECT_TRUE(manager.TryBeginWindowShow(9));
    clock->Advance(TimeSpan::FromDays(2));
    // Two days have passed, so the limit of three shows is the one thing left to refuse it.
    EXPECT_FALSE(manager.TryBeginWindowShow(9)) << "three shows in all";
}

TEST_F(RateUsService, ARatingEndsTheWindowForGoodAndTheStoreVisitIsKept) {
    RateUsManager& manager = Start();
    manager.MarkRated(4);
    manager.MarkStoreRedirected();
    EXPECT_FALSE(manager.TryBeginWindowShow(20));
    // The whole text is compared, so a new, renamed or reordered field in the saved data changes
    // this expectation.
    EXPECT_EQ(saves->Saved("RateUs"),
              R"({"MigratedFromPlayerPrefs":true,"GamesPlayed":0,"IsRated":true,"LastRateValue":4,)"
              R"("StoreRedirected":true,"ShowsCount":0,"LastShowDateTimeUtcIso":""})");
    saves->Restart();
    EXPECT_FALSE(Start().TryBeginWindowShow(20));
}

TEST_F(RateUsService, WithoutAConfigTheDefaultsHoldAndBadValuesAreBounded) {
    RateUsManager& defaults = Start();
    EXPECT_EQ(defaults.GetRateThresholdForStoreRedirect(), 5);
    EXPECT_EQ(defaults.GetWindowMinimalSessionLength(), 5);
    EXPECT_EQ(defaults.GetWindowMaximumShowsCount(), 3);
    EXPECT_EQ(defaults.GetWindowMinDaysBetweenShows(), 1);

    // The threshold is raised to at least 1 and the other three to at least 0.
    Config().RateThresholdForStoreRedirect = -3;
    Config().WindowMinimalSessionLength = -1;
    Config().WindowMaximumShowsCount = -1;
    Config().WindowMinDaysBetweenShows = -2;
    RateUsManager& bounded = Start();
    EXPECT_EQ(bounded.GetRateThresholdForStoreRedirect(), 1);
    EXPECT_EQ(bounded.GetWindowMinimalSessionLength(), 0);
    EXPECT_EQ(bounded.GetWindowMaximumShowsCount(), 0);
    EXPECT_FALSE(bounded.TryBeginWindowShow(0)) << "no show is allowed at all";

    // Nine levels and nine shows would let the window through, so the refusal here comes from the
    // switch.
    Config().WindowMaximumShowsCount = 9;
    Config().EnableWindow = false;
    EXPECT_FALSE(Start().TryBeginWindowShow(9));
}

TEST_F(RateUsService, TheEarlierBuildsPreferencesAreImportedOnce) {
    IPreferences& preferences = Device::Preferences();
    preferences.SetInt("GamesPlayed", 7);
    preferences.SetInt("GameRated", 0);
    preferences.SetInt("ShowsCount", -2);
    preferences.SetString("LastShowDateTime", "2026-03-01T08:00:00.0000000Z");
    // Two keys with similar names go to different fields: "GameRated" becomes IsRated, and "Rated"
    // becomes StoreRedirected. The negative show count is imported as 0.
    preferences.SetInt("Rated", 1);
    RateUsManager& manager = Start();
    EXPECT_EQ(saves->Saved("RateUs"),
              R"({"MigratedFromPlayerPrefs":true,"GamesPlayed":7,"IsRated":false,"LastRateValue":0,)"
              R"("StoreRedirected":true,"ShowsCount":0,"LastShowDateTimeUtcIso":"2026-03-01T08:00:00.0000000Z"})");
    // The imported show was at 08:00 and the clock stands at 09:00, so it is one hour old.
    EXPECT_TRUE(manager.WasShownTooRecently());

    // The preferences now disagree with the saves. The count after one more game is 7 + 1 = 8,
    // where a second import would give 101.
    preferences.SetInt("GamesPlayed", 100);
    preferences.SetInt("GameRated", 1);
    saves->Restart();
    Start().RegisterGamePlayed();
    EXPECT_NE(saves->Saved("RateUs").find(R"("GamesPlayed":8,"IsRated":false)"), std::string::npos)
        << "the import ran once";
}

TEST_F(RateUsService, AnUnreadableLastShowCountsAsNoRecentShow) {
    for (const char* text : {"", "   ", "yesterday", "2026-13-45T99:00:00Z"}) {
        saves = std::make_shared<BoundSaves>();
        // The save is marked as migrated, so the import does not take the place of the seeded
        // text. The doubled braces are fmt's way to write a single one.
        saves->Seed("RateUs", fmt::format(R"({{"MigratedFromPlayerPrefs":true,"LastShowDateTimeUtcIso":"{}"}})", text));
        RateUsManager& manager = Start();
        EXPECT_FALSE(manager.WasShownTooRecently()) << text;
        EXPECT_TRUE(manager.TryBeginWindowShow(5)) << text;
    }
}

}  // namespace
}  // namespace RateUsTest
