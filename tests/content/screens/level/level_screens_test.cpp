// A level's screens on the real widget kit, with the services faked: the first tap, the hold, the count of
// passengers, the finish and the crash, the result screen's offers and what it credits and reports.

#include "content/screens/level/level_screens_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

using testing::ElementsAre;

namespace {

using namespace level_screens_test;

// The screens are built step by step here, with a single frame run after Initialize, so that the
// city panel is still up for the first tap. The same tap 0.2 seconds later is accepted, which
// shows that time alone opens the way.
TEST_F(LevelScreensTest, TheFirstAcceptedTapStartsTheLevelAndHoldingDrives) {
    progress.level = 3;
    SceneObject& canvas = Scenes::NewObject("Screens");
    canvas.Add<RectTransform>();
    screens = LevelScreens::Build(canvas, &cash);
    hud().Initialize(4);
    Step();
    EXPECT_EQ(TextOf(hud().levelNumberText), "LEVEL 3");
    EXPECT_EQ(TextOf(hud().LocationNameText), "NEW YORK");
    EXPECT_EQ(TextOf(hud().CurrentLevelText), "3");
    EXPECT_EQ(TextOf(hud().NextLevelText), "4");

    // Until the city panel is done, a tap does nothing.
    HoldScreen();
    EXPECT_FALSE(hud().gameStarted);
    EXPECT_FALSE(hud().pointerDown);
    // The refused tap is let go before time passes, so the hold below is a fresh press and not the
    // old one carried over.
    ReleaseScreen();
    StepSeconds(0.2f);

    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    EXPECT_TRUE(hud().pointerDown) << "the tap that starts the level drives too";
    ReleaseScreen();
    EXPECT_FALSE(hud().pointerDown);
    // A second press drives again but must not count as another start; the flow checked below
    // still holds a single level_start.
    HoldScreen();
    EXPECT_TRUE(hud().pointerDown);
    ReleaseScreen();
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 3")) << "one start, however often the player taps";
    StepSeconds(1);
    EXPECT_FALSE(hud().CityNamePanel->Owner().ActiveSelf()) << "the city panel is gone once the level runs";
    EXPECT_FALSE(hud().levelProgressPanelControl->Owner().ActiveSelf());
}

TEST_F(LevelScreensTest, TheCityPanelShowsTheCitysPictureAndATapOnItStartsTheLevel) {
    Open(2);
    ASSERT_TRUE(hud().CityImage);
    EXPECT_TRUE(hud().CityImage->texture) << "the city's picture";
    // The pictures are indexed by city number, so eleven of them cover cities 0 to 10.
    EXPECT_EQ(hud().cityNamePanelSprites.size(), 11u);
    // The panel lies over the touch area and takes no touch of its own.
    EXPECT_EQ(Tap("CityNamePanel", false), "TapDetector");
    // The touch aimed at the panel reached TapDetector beneath it, so it counts as the first tap.
    // The release below ends it.
    EXPECT_TRUE(hud().gameStarted);
    ReleaseScreen();
}

TEST_F(LevelScreensTest, OnlyThePicturesOfTheCityShownAndTheCityNextKeepTheirPixels) {
    // The hook captures this variable by reference, so changing it later changes the city that the
    // next Initialize sees.
    int city = 3;
    FlowLinks().determineCity = [&] { return city; };
    Open(2);
    // Returns the indexes of the painted pictures in rising order, so that the result can be
    // compared directly with a list such as {3, 4}.
    auto painted = [&] {
        std::vector<int> cities;
        for (int i = 0; i < int(hud().cityNamePanelSprites.size()); i++)
            if (hud().cityNamePanelSprites[std::size_t(i)]->Picture()->IsPainted()) cities.push_back(i);
        return cities;
    };
    // Pictures painted over a long run, as each city came and went.
    for (const Ref<Sprite>& picture : hud().cityNamePanelSprites) picture->Picture()->Pixels();
    // All the pictures hold pixels at this point, so setting up the level has to drop every one
    // but number 3.
    hud().Initialize(2);
    EXPECT_EQ(painted(), std::vector<int>{3}) << "a level keeps only its own city's picture";

    // The won level paints the next one's city ahead.
    city = 4;
    hud().PaintCityPicture(city);
    // Painting ahead adds city 4 and leaves city 3 painted, as its level is still on screen. The
    // Initialize that follows is what drops 3.
    EXPECT_EQ(painted(), (std::vector<int>{3, 4}));
    hud().Initialize(2);
    EXPECT_EQ(painted(), std::vector<int>{4});
    EXPECT_EQ(hud().CityImage->texture, hud().cityNamePanelSprites[4]->Picture()) << "the panel shows the new city";
}

TEST_F(LevelScreensTest, ALevelLoadedUnderAnAdStartsWhenTheAdIsGoneEvenIfItNeverSaysSo) {
    // One round fires the ad's event and the other only lowers the showing flag, so a start that
    // waited for the event alone would hang in the second round.
    for (bool announced : {true, false}) {
        // The flag goes up before the screens are built, so Initialize already runs under the ad.
        ads.showing = true;
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        hud().Initialize(2);
        // A whole second is far longer than the 0.2 seconds after which a level without an ad
        // takes its first tap, so it is the ad that holds this one back.
        StepSeconds(1);
        HoldScreen();
        EXPECT_FALSE(hud().gameStarted) << "no taps while the ad is up";
        ReleaseScreen();
        // The event comes while showing is still true; the flag drops just afterwards, and the
        // level has 0.3 seconds to notice.
        if (announced) ads.interstitialShown.Invoke();
        ads.showing = false;
        StepSeconds(0.3f);
        HoldScreen();
        EXPECT_TRUE(hud().gameStarted) << (announced ? "announced" : "the ad closed without a word");
        ReleaseScreen();
        // The screens of this round go before the next round builds its own, so that hud() and the
        // tap area belong to one set.
        canvas.Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheCallForRidePanelShowsTheNextPassengerAndSkipsAMissingOne) {
    FlowLinks().callForRideString = [] { return std::string("Come get me!"); };
    Open(4);
    HoldScreen();
    ReleaseScreen();
    hud().EnableCallForRidePanel();
    // This passes if the panel is off or if its text cannot be seen; either one means that the
    // player sees no call.
    EXPECT_FALSE(hud().CallForRidePanel->ActiveSelf() && Visible("Come get me!")) << "not before the first pick-up";
    // This is the first of the four steps the level was opened with, so the pick-up condition is
    // met and the level is far from over.
    hud().DetermineLevelOver();
    hud().EnableCallForRidePanel();  // nobody is listed yet: no panel, no crash
    EXPECT_FALSE(Visible("Come get me!"));

    SceneObject& people = Scenes::NewObject("People");
    // Filling the list is the one change between the call above, which showed nothing, and the
    // same call below, which shows the panel.
    for (int i = 0; i < 2; i++) hud().spawnedMan.push_back(&people.AddChild("Man").Add<ManControl>());
    hud().EnableCallForRidePanel();
    StepSeconds(0.6f);
    EXPECT_TRUE(Visible("Come get me!"));
    // The panel stands at -260 after 0.6 seconds and is back at 125 by 3.1 seconds (0.6 + 2.5).
    // The tolerance of one unit leaves room for where the last frame of a slide falls.
    EXPECT_NEAR(hud().CallForRidePanel->Get<RectTransform>()->AnchoredPosition().y, -260, 1);
    StepSeconds(2.5f);
    EXPECT_NEAR(hud().CallForRidePanel->Get<RectTransform>()->AnchoredPosition().y, 125, 1) << "and slides away";
}

TEST_F(LevelScreensTest, TheCashCounterShowsSmallChangesAtOnceAndCountsUpLargerOnes) {
    Open(2);
    CashDisplay& counter = *screens.topBar->CashDisplay;
    auto shown = [&] { return TextOf(counter.CashDisplaytext); };
    EXPECT_EQ(shown(), "0");
    // No frame is run between the payment and the check, so the counter has to react to the change
    // itself and not on its next update.
    wallets.IncreaseCurrencyAmount(cash, 1, nullptr);
    EXPECT_EQ(shown(), "1") << "+1 at once";
    // The wallet holds 100 now, but the text stays at 1 until time passes, since a larger rise is
    // counted up.
    wallets.IncreaseCurrencyAmount(cash, 99, nullptr);
    EXPECT_EQ(shown(), "1");
    StepSeconds(0.3f);
    // The exact number depends on the frames run, so the test only asks that it lies strictly
    // between the old 1 and the new 100, and keeps it for the next payment.
    int partway = std::stoi(shown());
    EXPECT_GT(partway, 1);
    EXPECT_LT(partway, 100);
    // A new payment during the count goes on from what is shown.
    wallets.IncreaseCurrencyAmount(cash, 100, nullptr);
    // The target has moved to 200 (1 + 99 + 100) in mid-count. Starting again from 0 or 1 would
    // make the shown cash drop, which this rules out.
    EXPECT_GE(std::stoi(shown()), partway);
    StepSeconds(2);
    EXPECT_EQ(shown(), "200");
    EXPECT_FALSE(counter.AnimatioRunning);
    // From 200 to 150 is a large change, yet it is not animated; the check comes without a frame
    // in between.
    wallets.TryReduceCurrencyAmount(cash, 50, nullptr);
    EXPECT_EQ(shown(), "150") << "a decrease at once";
}

// A pause leaves a note in the saved data, and the next start turns that note into a level_finish
// event. The test walks through three pauses: before the first tap, paused and resumed, and paused
// and never resumed.
TEST_F(LevelScreensTest, ALevelLeftDuringAPauseIsReportedClosedOnceAtTheNextStart) {
    progress.level = 5;
    Open(2);
    hud().OnPause(true);
    EXPECT_FALSE(saves.GetOrCreateValue<GameCanvasControl::PersistentData>(GameCanvasControl::SaveKey)
                     ->IsNeedToSendFinishEventOnStart)
        << "a pause before the first tap is no level left";
    HoldScreen();
    ReleaseScreen();
    // The level is running now, so this pause does leave the note; the resume right after it has
    // to take the note back, or the next Open would report a level that was not left.
    hud().OnPause(true);
    hud().OnPause(false);
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 5")) << "paused and resumed: nothing to report";

    HoldScreen();
    ReleaseScreen();
    // No resume follows this time. Destroying the screens while paused stands for the game being
    // closed in the background.
    hud().OnPause(true);
    screens.root->Destroy();
    Step();
    // This start sends the report and the one after it must not, so the screens are opened twice
    // before the flow is checked.
    Open(2);
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_THAT(analytics.Flow(), ElementsAre("level_start 5", "level_start 5", "level_finish 5 game_closed"));
}

TEST_F(LevelScreensTest, TheLevelProgressPanelShowsTheCitysLevelsWithTheCurrentOne) {
    struct Case {
        int level, bars, current;
    };
    // The cases imply cities covering levels 1 to 5, 6 to 12, 13 to 20 and 21 to 30. Level 7, for
    // example, is the second of seven, so it shows 7 bars with index 1 as the current one.
    for (auto [level, bars, current] : {Case{1, 5, 0}, {7, 7, 1}, {13, 8, 0}, {21, 10, 0}, {30, 10, 9}}) {
        progress.level = level;
        Open(2);
        LevelProgressPanelControl& panel = *hud().levelProgressPanelControl;
        ASSERT_TRUE(panel.Owner().ActiveInHierarchy()) << level;
        int shown = 0;
        // Each active bar adds 1, so this counts the bars left on; the rest of the row must be
        // switched off for a shorter city.
        for (const auto& bar : panel.progressBars) shown += bar->Owner().ActiveSelf();
        EXPECT_EQ(shown, bars) << level;
        EXPECT_EQ(panel.progressBars[current]->color, panel.CurrentLevelColor) << level;
        // The neighbours are checked only where they exist: a city's first level has no completed
        // bar before it, and level 30, at index 9 of 10, has none after it.
        if (current > 0) EXPECT_EQ(panel.progressBars[current - 1]->color, panel.CompletedLevelColor) << level;
        if (current + 1 < bars) EXPECT_EQ(panel.progressBars[current + 1]->color, panel.IncompleteLevelColor) << level;
        HoldScreen();
        ReleaseScreen();
        StepSeconds(0.5f);
        EXPECT_FALSE(panel.Owner().ActiveSelf()) << "gone at the first tap";
        // The panel is set up again after the first tap to prove that a late call cannot bring it
        // back over a running level.
        panel.InitializeLevelProgressPanel(0);
        EXPECT_FALSE(panel.Owner().ActiveSelf()) << "and not to be seen again in this level";
        screens.root->Destroy();
        Step();
    }
}

TEST_F(LevelScreensTest, TheFreePassWindowOpensOnceBeforeTheStartAndOnlyOnTheFirstLevelsWithoutTheMergeBoard) {
    freePass.active = true;
    for (auto [level, shows] : {std::pair{5, true}, std::pair{6, false}}) {
        progress.level = level;
        // The offer is made due again for each round, because the round on level 5 uses it up.
        freePass.due = true;
        SceneObject& canvas = Scenes::NewObject("Screens");
        canvas.Add<RectTransform>();
        screens = LevelScreens::Build(canvas, &cash);
        SceneObject& window = canvas.AddChild("FreePass");
        window.SetActive(false);
        // The window has to be in place before Initialize, as that is the call that opens it.
        hud().FreePassControl = &window;
        hud().Initialize(2);
        EXPECT_EQ(window.ActiveSelf(), shows) << level;
        // Showing the window spends the offer. On level 6 nothing is shown, so the offer stays due
        // and is not lost.
        EXPECT_EQ(freePass.due, !shows) << level;
        window.SetActive(false);
        // The window was closed by hand just above, so a second opening on this event would show
        // up here.
        freePass.activated.Invoke();
        EXPECT_FALSE(window.ActiveSelf()) << "once";
        canvas.Destroy();
        Step();
    }
    // An offer that opens during a level waits for the next one.
    progress.level = 1;
    Open(2);
    SceneObject& window = screens.root->AddChild("FreePass");
    window.SetActive(false);
    hud().FreePassControl = &window;
    HoldScreen();
    ReleaseScreen();
    // Level 1 is early enough and the offer is due, so the tap that started the level is the one
    // thing that keeps the window shut.
    freePass.due = true;
    freePass.activated.Invoke();
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(LevelScreensTest, ADueRateUsWindowComesBeforeTheResult) {
    rateUs.due = true;
    RateUs::RegisterTypes();
    Open(2);
    RateUsWindow& window = RateUsScreens::BuildRateUsWindow(*screens.root);
    // With the window handed over and a rating due, Finish leads to this window, and the result
    // waits until it is closed.
    hud()._rateUs = &window;
    HoldScreen();
    ReleaseScreen();
    Finish();
    EXPECT_TRUE(window.Owner().ActiveSelf());
    EXPECT_FALSE(Visible("COMPLETED"));
    EXPECT_EQ(Tap("RateUsClose"), "RateUsClose");
    StepSeconds(1);
    EXPECT_FALSE(window.Owner().ActiveSelf());
    EXPECT_TRUE(Visible("COMPLETED"));
    Tap("NextButton");
    // One finished level counts as one played, even though its result was put off by the window.
    EXPECT_EQ(rateUs.played, 1);
}

TEST_F(LevelScreensTest, AReviewThatTheLastResultAskedForIsPromptedAsTheNextLevelIsSetUp) {
    /// Notes the methods the game calls on the device's native popups.
    struct Popups final : INativePopupPlugin {
        void CallStatic(std::string_view method, const std::vector<std::string>&) override {
            calls->emplace_back(method);
        }
        void SetObjectMessenger(ObjectMessenger) override {}
        std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    };
    auto popups = std::make_unique<Popups>();
    // The plugin is moved into Install below, so the test keeps its own share of the list to read
    // the calls from.
    std::shared_ptr<std::vector<std::string>> calls = popups->calls;
    NativePopupPlugin::Install(std::move(popups));
    auto settings = std::make_unique<PlatformSettings>();
    settings->online = true;
    Device::Install(std::move(settings));
    TemporaryFolder folder;
    Device::Install(std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = folder.Path()}));
    RateUs::RegisterTypes();

    // The flag is raised by hand, as an earlier result would leave it. Setting up the next level
    // prompts and lowers it.
    GameData::Instance()->ShowReview = true;
    Open(2);
    EXPECT_FALSE(GameData::Instance()->ShowReview);
    EXPECT_EQ(*calls, std::vector<std::string>{"ShowRatePopup"});
    screens.root->Destroy();
    Step();
    Open(2);
    EXPECT_EQ(calls->size(), 1u) << "one prompt for one raised flag";

    // What was installed is shared by the whole process and would outlast this test. It is taken
    // out here, while the temporary folder that the application uses still exists.
    NativePopupPlugin::Install(nullptr);
    Device::Install(std::unique_ptr<PlatformSettings>());
    Device::Install(std::unique_ptr<IApplication>());
}

TEST_F(LevelScreensTest, ACitysLastLevelEndsWithALongerCruiseAndTheNextLevelRevealsTheNewCity) {
    progress.level = 5;
    Open(2);
    hud().lastLevelofThisCity = true;
    HoldScreen();
    ReleaseScreen();
    while (hud().NumberOfPeople < 2) hud().DetermineLevelOver();
    // An ordinary win shows its result within about two seconds of the last step. This one has to
    // stay hidden for 4 seconds and be up by 5.
    StepSeconds(4);
    EXPECT_FALSE(Visible("COMPLETED")) << "the camera rises over the monument first";
    StepSeconds(1);
    EXPECT_TRUE(Visible("COMPLETED"));
    EXPECT_TRUE(GameData::Instance()->NewCityUnlocked);
    screens.root->Destroy();
    Step();

    FlowLinks().determineCity = [] { return 1; };
    SceneObject& canvas = Scenes::NewObject("Screens");
    canvas.Add<RectTransform>();
    screens = LevelScreens::Build(canvas, &cash);
    hud().Initialize(2);
    // Initialize itself lowers the flag, before a frame has run, so a level reloaded during the
    // reveal does not play it again.
    EXPECT_FALSE(GameData::Instance()->NewCityUnlocked) << "the reveal plays once";
    // The reveal runs in two stages: at 1 second the new city's name is up and taps are refused,
    // and at 2 seconds the level number is up and a tap starts the level. The number is 6 because
    // the win moved progress on from 5.
    StepSeconds(1);
    EXPECT_TRUE(Visible("EGYPT"));
    HoldScreen();
    EXPECT_FALSE(hud().gameStarted) << "no taps during the reveal";
    ReleaseScreen();
    StepSeconds(1);
    EXPECT_TRUE(Visible("LEVEL 6"));
    HoldScreen();
    EXPECT_TRUE(hud().gameStarted);
    ReleaseScreen();
}

/// Keys as the key schedule will hand them out.
class FakeKeys final : public Object, public IKeysManager {
public:
    // Both counts return the same field, so the row gets the same answer whichever of the two it
    // reads.
    int RawNumberOfKeys() const override { return held; }
    int CollectedKeysCount() const override { return held; }
    bool AllKeysCollected() const override { return false; }
    void SetAllKeysCollected(bool) override {}
    void ResetAndRollNextKeyGrabIndex(int) override {}
    void AdvanceProgressAfterDropoff(int) override {}
    int OnKeyCollected(int) override { return held; }
    bool ShouldSpawnKeyOnLevel(int, int, bool) override { return false; }
    bool ShouldSpawnKeyOnSegment(int, int) override { return false; }
    void SnapshotKeysAtLevelStart() override {}
    int GetKeysCollectedOnLevel() const override { return 0; }

    int held = 0;

    // Boost.Describe records the two base classes; the three empty lists say that no public,
    // protected or private members are described.
    BOOST_DESCRIBE_CLASS(FakeKeys, (Object, IKeysManager), (), (), ())
};

TEST_F(LevelScreensTest, TheNextEmptyKeySlotIsWhereAKeyFliesAndAFullRowHasNone) {
    Open(2);
    TopKeyUIControl& row = *screens.keyRow;
    FakeKeys held;
    // The row reads the keys through its service; swap in one that holds some.
    Container extra;
    extra.BindExisting(held, As::Interfaces);
    extra.Inject(row);
    for (int count = 0; count < 3; count++) {
        // With count keys held, slots 0 to count - 1 are taken, so the next free slot has the
        // index count: two keys held give keys[2].
        held.held = count;
        EXPECT_EQ(row.ReturnAvailableKey(), row.keys[count]->Owner().Position()) << count;
    }
    // With all three slots taken there is no place to fly to, and the row answers with the zero
    // vector.
    held.held = 3;
    EXPECT_EQ(row.ReturnAvailableKey(), Vec3(0));
}

/// The screens over the test street, drawn offscreen into pictures for a person to look at.
class LevelScreensPictureTest : public LevelScreensTest {
protected:
    // A skip in here keeps the test body from running, but GoogleTest still calls TearDown, which
    // is why that asks whether there is a device before stopping it.
    void SetUp() override {
        LevelScreensTest::SetUp();
        std::string error;
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        // The size is fixed because the brightness check below reads a pixel at a set place, x 270
        // being the middle of 540.
        Screen::Resize(540, 960);
        SceneObject& sun = Scenes::NewObject("Sun");
        sun.SetLocalEulerAngles({55, 120, 0});
        sun.Add<Sun>();
        SceneObject& world = Scenes::NewObject("World");
        kit::CarModel cab = BuildStreetCorner(world);
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        // The camera stands 22 above and 15 behind the cab and looks at a point 5 ahead of it, so
        // the street in front fills the view.
        eye.SetPosition(cab.root->Position() + Vec3(0, 22, -15));
        eye.LookAt(cab.root->Position() + Vec3(0, 0, 5));
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 48;
        camera.farClip = 260;
        camera.clearColor = kit::palette::Sky;
    }
    void TearDown() override {
        if (graphics.HasDevice()) graphics.StopDevice();
        LevelScreensTest::TearDown();
    }

    /// Draws the frame into a picture named after the shot; every text a player can read fits its box.
    Image Shoot(std::string_view name) {
        // A frame is run first so that changes made just before the call are in the picture.
        Step();
        Image image = graphics.Capture();
        graphics.Shot(std::filesystem::temp_directory_path() / ("fareloop-screens-" + std::string(name) + ".png"));
        for (const Ref<Label>& label : screens.root->GetAllInChildren<Label>()) {
            auto rect = label->Owner().Get<RectTransform>();
            // A label without a rectangle or without text has nothing that could overflow.
            if (!rect || label->PlainText().empty()) continue;
            EXPECT_FALSE(label->LayoutFor(rect->Size()).overflows) << name << ": " << label->PlainText();
        }
        return image;
    }
    // Adds up red, green and blue and leaves alpha out; it is meant for comparing the same pixel
    // in two pictures, not as a true luminance.
    static float Brightness(const Image& image, int x, int y) {
        Color c = image.Pixel(x, y);
        return c.r + c.g + c.b;
    }

    Graphics& graphics = Graphics::Current();
};

TEST_F(LevelScreensPictureTest, TheHudTheWinAndTheFailure) {
    // The passengers' bar shows its row and slides in, roughly as its own component will.
    FlowLinks().initializeProgressBar = [this](int n) {
        // n counts from 1 and the rows from 0, so n = 4 lights Bars[3].
        hud().progressBar->Bars[std::size_t(n - 1)]->SetActive(true);
        hud().progressBar->Bars[std::size_t(n - 1)]->Child(0).Get<UiImage>()->color = Color::Hex(0x4cc94a);
    };
    FlowLinks().appearProgressBar = [this] {
        auto rect = hud().progressBar->Owner().Get<RectTransform>();
        rect->SetAnchoredPosition({0, hud().progressBar->YPosition});
    };
    progress.level = 7;
    // A four-digit balance gives the overflow check in Shoot a wider text than a zero would.
    wallets.IncreaseCurrencyAmount(cash, 1250, nullptr);
    Open(4);
    Image street = Shoot("hud");
    HoldScreen();
    ReleaseScreen();
    StepSeconds(1);
    Shoot("driving");
    result().cashEarnedInThisLevel = 59;
    Finish();
    Image won = Shoot("win");
    // The same pixel is read with and without the result screen. The margin of 0.15 on the sum of
    // three channels keeps small differences in the street from passing as dimming.
    EXPECT_LT(Brightness(won, 270, 900), Brightness(street, 270, 900) - 0.15f) << "the result screen dims the street";
    screens.root->Destroy();
    Step();

    Open(4);
    HoldScreen();
    ReleaseScreen();
    // One pick-up before the crash brings up the revive offer; without it the level would go
    // straight to the failure and there would be no such shot.
    hud().DetermineLevelOver();
    result().cashEarnedInThisLevel = 25;
    Crash();
    StepSeconds(0.5f);
    Shoot("revive");
    result().OnNoThanksButtonPressed();
    StepSeconds(1);
    Shoot("failed");
}

}  // namespace
