/*
 * Presses the old cheat buttons through the panel and checks their effect on ads, levels, skins,
 * the HUD, turn-left crossings and a running race. These tests start the `DebugPanelOptionsOld`
 * tab on the shared fixture, and some also create a `CheatManagerOld` in the scene for the cheats
 * that act through it. Separate tests cover the FPS text and font size, and the binding step,
 * which adds the cheats in a debug build only.
 */
#include "cheat_test_fixture.h"
#include "engine/device/application.h"
#include "engine/scene/scenes.h"
#include "features/cheats/ads_cheat_tab.h"
#include "features/cheats/bind_cheats.h"
#include "features/cheats/cheat_manager_old.h"
#include "features/cheats/cheat_tab.h"
#include "features/cheats/debug_panel_options.h"
#include "features/cheats/debug_panel_options_old.h"
#include "features/cheats/fps_display.h"
#include "features/cheats/time_cheat_tab.h"
#include "features/cheats/wallet_cheat_tab.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/register_race_types.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/turn_left/register_turn_left_types.h"
#include "gameplay/turn_left/turn_left_level_data.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "platform/app/phone_application.h"
#include "support/ad_switch_journal.h"
#include "support/hand_clock.h"
#include "support/temporary_folder.h"

namespace {

using namespace Quorrel::Cheats;

class OldCheatsTest : public CheatTest {
protected:
    // Runs before the test body, so the journal is already bound when `Start` makes the tab. The
    // empty deleter leaves the field to the fixture.
    OldCheatsTest() {
        Engine::Services().BindInstance(std::shared_ptr<AdSwitchJournal>(&ads, [](auto*) {}));
    }

    // Each call makes another scene object with another manager, so a test calls this once and
    // keeps the reference if it needs it.
    CheatManagerOld& Manager() {
        SceneObject& object = Scenes::NewObject("CheatManagerOld");
        return object.Add<CheatManagerOld>();
    }

    AdSwitchJournal ads;
};

TEST_F(OldCheatsTest, RemoveAdsSwitchesBannerThenInterstitialOffWithoutForcing) {
    Start<DebugPanelOptionsOld>();
    Press("OldCheats", "Remove Ads");
    // The whole list is compared, so an additional switch or the reverse order fails too.
    EXPECT_EQ(ads.switches, (std::vector<std::string>{"banner off", "interstitial off"}));
}

TEST_F(OldCheatsTest, LevelDestinationSetsTheLevelAndLoadLevelStartsItFromItsFirstCheckPoint) {
    Start<DebugPanelOptionsOld>();
    auto& levels = Engine::Services().Resolve<LevelProgressManager>();
    DebugOptionPtr destination = Panel().Find("OldCheats", "Level Destination");
    ASSERT_TRUE(destination);
    // The option takes text and acts at once: the level service already reports 14 before "Load
    // Level" is pressed.
    destination->setText("14");
    EXPECT_EQ(levels.CurrentLevel(), 14);
    EXPECT_EQ(destination->text(), "14");

    // Moves the level to checkpoint 2 and asserts it first; otherwise the 0 expected after loading
    // could simply be the starting value.
    levels.SetCheckpoint(14, false, 2);
    ASSERT_EQ(levels.GetCheckpoint(14, false), 2);
    Press("OldCheats", "Load Level");
    EXPECT_EQ(levels.GetCheckpoint(14, false), 0);
    EXPECT_EQ(levels.CurrentLevel(), 14);
}

TEST_F(OldCheatsTest, UnlockAllSkinsUnlocksEveryGroupAndTheVipCarsUnderTheirOldNames) {
    Start<DebugPanelOptionsOld>();
    // Only the manager's presence matters here, so the reference is dropped; the scene object
    // holds the component.
    Manager();
    std::vector<std::string> unlocked;
    auto& skins = Engine::Services().Resolve<CharacterSkinsManager>();
    // Added after `Start`, so unlocks made while the skins service initializes are not in the
    // list.
    skins.OnUnlocked().Add(
        [&](const std::string& group, int id) { unlocked.push_back(fmt::format("{}:{}", group, id)); });
    Press("OldCheats", "Unlock all Skins");

    // Ids run from 0 to one below the count, so "CashChar" covers 0 to 26. The starter car is
    // checked here too, although it raises no unlock event.
    for (auto [group, count] :
         {std::pair{"CashChar", 27}, {"PercentageChar", 9}, {"ChestChar", 9}, {"RaceModeChar", 3}, {"VIPChar", 3}})
        for (int id = 0; id < count; id++) EXPECT_TRUE(skins.IsUnlocked(group, id)) << group << " " << id;
    // Has to be an assertion that ends the test, because `front()` on an empty vector is
    // undefined.
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(unlocked.front(), "CashChar:1") << "the starter car was owned already";
    // The list is in the order of the events, so a smaller iterator means an earlier unlock.
    EXPECT_EQ(std::ranges::find(unlocked, "PercentageChar:0") < std::ranges::find(unlocked, "ChestChar:0"), true)
        << "percentage cars come before chest cars";
}

TEST_F(OldCheatsTest, TheHudSwitchHidesTheTopPanelAndTwiceRestoresIt) {
    Start<DebugPanelOptionsOld>();
    CheatManagerOld& manager = Manager();
    SceneObject& top = Scenes::NewObject("TopPanel");
    top.Add<TopPanelControl>();
    EXPECT_TRUE(CheatManagerOld::Enabled) << "on while a manager lives";
    // A living manager alone hides nothing; the HUD is hidden only after the switch is pressed.
    EXPECT_FALSE(CheatManagerOld::HidesGameplayHud());

    Press("OldCheats", "Show/Hide Gameplay HUD");
    EXPECT_FALSE(manager.IsVisibleUI());
    EXPECT_FALSE(top.ActiveSelf());
    EXPECT_TRUE(CheatManagerOld::HidesGameplayHud());
    // Activating the panel by hand shows that hiding is a lasting state and not a single
    // deactivation: the panel checks it again when it is shown.
    top.SetActive(true);
    EXPECT_FALSE(top.ActiveSelf()) << "a top panel shown again while the HUD is hidden hides itself";

    Press("OldCheats", "Show/Hide Gameplay HUD");
    EXPECT_TRUE(manager.IsVisibleUI());
    EXPECT_TRUE(top.ActiveSelf());
    EXPECT_FALSE(CheatManagerOld::HidesGameplayHud());
}

TEST_F(OldCheatsTest, TheTurnLeftNumberPicksThatDesignedCrossingClampedToTheList) {
    // Types and the progress manager go in before `Start`, since that starts the engine; the
    // progress manager is awaited separately because `Start` only awaits the services it knows.
    GameplayTurnLeft::RegisterTypes();
    Engine::Services().Bind<Game::TurnLeftProgressManager>();
    Start<DebugPanelOptionsOld>();
    Await(Engine::Services().Resolve<Game::TurnLeftProgressManager>().Initialize());
    CheatManagerOld& manager = Manager();
    auto crossings = std::make_shared<TurnLeftLevelsConfig>();
    // Each crossing is an object of its own, so comparing addresses below tells exactly which
    // index was picked.
    for (int i = 0; i < 4; i++) crossings->TurnLeftLevelData.push_back(std::make_shared<TurnLeftLevelData>());
    SceneObject& object = Scenes::NewObject("GameLoader");
    auto& loader = object.Add<TurnLeftLoader>();
    manager.turnLeftLevelsConfig = crossings;

    DebugOptionPtr number = Panel().Find("OldCheats", "Turn Left Level Number");
    // Four crossings have the indexes 0 to 3. Number 3 picks index 2 and number 1 index 0; 0 and
    // -5 are held at index 0, while 4 is the last valid number and 9 is held at its index, 3.
    for (auto [chosen, index] : {std::pair{3, 2}, {1, 0}, {0, 0}, {-5, 0}, {4, 3}, {9, 3}}) {
        number->setText(std::to_string(chosen));
        // The option counts from 1 and the manager from 0, hence the subtraction. The number is
        // read back from the option, so the check holds whichever of the two does the clamping.
        manager.SetTurnLeftLevel(std::stoi(number->text()) - 1);
        EXPECT_EQ(loader.SelectedTurnLeftLevelData(), crossings->TurnLeftLevelData[std::size_t(index)].get())
            << "number " << chosen;
    }
}

// The tab is started but no level is loaded, so each of these buttons has to cope with the absence
// of what it normally acts on.
TEST_F(OldCheatsTest, ButtonsThatNeedALevelDoNothingOutsideOne) {
    Start<DebugPanelOptionsOld>();
    for (const char* button :
         {"Play Turn Left Level", "Force complete", "Start Police Chase", "Spawn Coins", "Mediation Debugger"})
        EXPECT_NO_THROW(Press("OldCheats", button)) << button;
}

TEST(FPSDisplay, ShowsTheSmoothedFrameTimeAndRate) {
    FPSDisplay display;
    // A sixtieth of a second is 16.67 ms, shown with one decimal as 16.7, and its inverse is the
    // rate of 60.
    display.deltaTime = 1.0f / 60;
    EXPECT_EQ(display.Text(), "16.7 ms (60 fps)");
    display.deltaTime = 0.05f;
    EXPECT_EQ(display.Text(), "50.0 ms (20 fps)");
    // The size is a fiftieth of the given length as a whole number: 2400 gives 48, and 960 gives
    // 19.2, hence 19.
    EXPECT_EQ(FPSDisplay::FontSizeFor(2400), 48);
    EXPECT_EQ(FPSDisplay::FontSizeFor(960), 19);
}

/// The binding step of the composition root, in a debug build and in another.
class BindCheatsTest : public EngineTest {
protected:
    // `BindCheats` gets no debug flag as an argument; it depends on the installed device, so the
    // device has to be in place before the call.
    void Bind(bool debug) {
        Cheats::RegisterTypes();
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = folder.Path(), .version = "1.0.0", .debug = debug}));
        BindCheats(container, Scenes::NewObject("Root"));
    }

    TemporaryFolder folder;
    // Separate from `Engine::Services()`, so a binding found here was put there by `BindCheats`.
    Container container;
};

TEST_F(BindCheatsTest, ADebugBuildBindsThePanelEveryTabAndBothManagers) {
    Bind(true);
    EXPECT_TRUE(container.HasBinding<DebugPanel>());
    EXPECT_TRUE(container.HasBinding<CheatManager>());
    EXPECT_TRUE(container.HasBinding<CheatManagerOld>());
    EXPECT_TRUE(container.HasBinding<DebugPanelOptions>());
    for (const Type* tab :
         {&TypeOf<WalletCheatTab>(), &TypeOf<TimeCheatTab>(), &TypeOf<AdsCheatTab>(), &TypeOf<DebugPanelOptionsOld>()})
        EXPECT_TRUE(container.HasBinding(*tab)) << tab->Name();
    // The tabs are also reachable through their shared interface, not only by their own types.
    EXPECT_TRUE(container.HasBinding<ICheatTab>());
}

TEST_F(BindCheatsTest, AnyOtherBuildBindsNothing) {
    Bind(false);
    EXPECT_FALSE(container.HasBinding<DebugPanel>());
    EXPECT_FALSE(container.HasBinding<ICheatTab>());
    EXPECT_FALSE(container.HasBinding<CheatManager>());
    EXPECT_FALSE(container.HasBinding<CheatManagerOld>());
    EXPECT_FALSE(container.HasBinding<DebugPanelOptions>());
    // Beyond the missing bindings, no manager object has been created in the scene either.
    EXPECT_FALSE(CheatManagerOld::Instance());
}

}  // namespace

// Stands after the unnamed namespace, whose names remain visible in the rest of the file. The race
// settings are filled in by hand, then the race is accepted and its start date is followed through
// the shift buttons.
TEST_F(OldCheatsTest, RaceShiftsMoveTheRunningRaceWithinItsTimeAndTheLastLevelIsOneBeforeItsTarget) {
    RaceEvent::RegisterTypes();
    HandClock clock;
    // The clock is bound before `Start` so that the tab and the race services can find it when
    // they are made.
    Engine::Services().BindExisting(clock);
    Start<DebugPanelOptionsOld>();
    auto& levels = Engine::Services().Resolve<LevelProgressManager>();
    levels.SetCurrentLevel(10);
    // Pressed before a race has been accepted, the button must leave the level at 10.
    Press("OldCheats", "Go to race last level");
    EXPECT_EQ(levels.CurrentLevel(), 10) << "no race runs";

    Ref<RaceManager> race = RaceManager::Instance();
    // A length of 24 hours keeps the race running through the shifts below, which add up to far
    // less.
    race->raceHours = 24;
    VariantPrize prizes;
    prizes.racePrizeTarget.push_back(std::make_shared<Prize>());
    race->variantPrizes = {prizes};
    for (const char* name : Race::OpponentNames) race->lstFakeRacePlayerDetails.push_back({name, 0});
    // Duration, prizes and opponents are all set before this frame and before the race is
    // accepted.
    Step();
    race->AcceptRace();
    // Measures how many minutes the stored start date lies before the race's own present. Moving
    // the race forward by 30 minutes therefore reads as 30. The stored date is text, so it has to
    // be parsed first.
    const auto startedAgo = [&] {
        DateTime start;
        EXPECT_TRUE(DateTime::TryParse(race->RaceStartDate(), start));
        return int(std::lround((race->Now() - start).TotalMinutes()));
    };
    ASSERT_EQ(startedAgo(), 0);
    Press("OldCheats", "Race + 30 minutes");
    EXPECT_EQ(startedAgo(), 30);
    Press("OldCheats", "Race - 10 minutes");
    EXPECT_EQ(startedAgo(), 20);
    Press("OldCheats", "Race - 60 minutes");
    // From 20, a full shift of 60 would give -40, a start in the future; the result is held at 0.
    EXPECT_EQ(startedAgo(), 0) << "never back past its start";
    EXPECT_FALSE(race->GetRaceStatus().isRaceEnded);

    Press("OldCheats", "Go to race last level");
    EXPECT_EQ(levels.CurrentLevel(), race->RaceTargetLevel() - 1);
    // The target is level 45 here, so the last level before it is 44. The fixed number also guards
    // against a change in how the target is worked out.
    EXPECT_EQ(levels.CurrentLevel(), 44);
}
