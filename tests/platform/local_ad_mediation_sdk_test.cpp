/*
 * Runs the local ad network and watches it through a journal of listener callbacks, the canvases
 * it puts on screen and its outbox of calls. Each test picks a fill with Use, then goes through
 * load, Step, show and Step, because the network answers in a later frame than the one that asked.
 * Rewarded and interstitial ads open a card that covers the game until it is closed or destroyed,
 * while a banner is a strip below it in sort order. The picture test also draws both and compares
 * pixels and touches with the card open and closed.
 */
#include "platform/ads/local_ad_mediation_sdk.h"

#include <nlohmann/json.hpp>

#include "content/render_test_window.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/ad_banner_view.h"
#include "platform/ads/ad_card.h"
#include "support/engine_test.h"
#include "support/test_device.h"

namespace {

/// Notes what the network told the game, in order.
struct Journal final : IAdMediationListener {
    // Plain text in order of arrival, so one ElementsAre over it checks the sequence and also that
    // nothing else was heard.
    std::vector<std::string> heard;

    void OnSdkInitialized() override { heard.push_back("initialized"); }
    void OnRewardedLoaded(const std::string&) override { heard.push_back("rewarded loaded"); }
    void OnRewardedLoadFailed(const std::string&, const std::string&) override {
        heard.push_back("rewarded load failed");
    }
    void OnRewardedDisplayed(const AdInfo&) override { heard.push_back("rewarded displayed"); }
    void OnRewardedClicked(const AdInfo&) override { heard.push_back("rewarded clicked"); }
    // Format and placement go into the entry so that a test can see the placement given to
    // ShowRewarded come back.
    void OnRewardedRevenuePaid(const AdInfo& info) override {
        heard.push_back(fmt::format("revenue {} {}", info.adFormat, info.placement));
    }
    void OnRewardedHidden(const AdInfo&) override { heard.push_back("rewarded hidden"); }
    void OnRewardedDisplayFailed(const AdInfo&, const std::string&) override {
        heard.push_back("rewarded display failed");
    }
    void OnRewardReceived(const AdInfo&) override { heard.push_back("reward"); }
    void OnInterstitialLoaded(const std::string&) override { heard.push_back("interstitial loaded"); }
    void OnInterstitialHidden(const AdInfo&) override { heard.push_back("interstitial hidden"); }
    void OnInterstitialDisplayFailed(const AdInfo&, const std::string&) override {
        heard.push_back("interstitial display failed");
    }
    void OnBannerLoaded(const AdInfo&) override { heard.push_back("banner loaded"); }
    void OnBannerLoadFailed(const std::string&, const std::string&) override { heard.push_back("banner load failed"); }
    void OnBannerRevenuePaid(const AdInfo&) override { heard.push_back("banner revenue"); }
};

class LocalAdNetworkTest : public EngineTest {
protected:
    // The listener is set before Start and one frame is run, so "initialized" is already in the
    // journal when Use returns. Calling it again replaces the earlier SDK.
    void Use(AdFill fill) {
        sdk = std::make_unique<LocalAdMediationSdk>(fill);
        sdk->SetListener(&journal);
        sdk->Start();
        Step();
    }

    // Presses the centre of a visible element and releases a frame later, so the UI sees the press
    // and the release in separate frames. A failed ASSERT here leaves only Tap, and the calling
    // test goes on.
    void Tap(const std::string& name) {
        Ref<SceneObject> element = UiSystem::Current().FindVisible(name);
        ASSERT_TRUE(element) << name << " is not on screen";
        Vec2 at = *UiSystem::Current().ScreenCenterOf(*element);
        Input::ReportPress(at);
        Step();
        Input::ReportRelease();
        Step();
    }

    // Reduces each outbox line to its "call" name, in order; tests that need the arguments read
    // the outbox itself.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const JsonValue& line : device.Outbox("ad-mediation")) calls.push_back(line["call"].get<std::string>());
        return calls;
    }

    TestDevice device;
    Journal journal;
    // Declared last and so destroyed first, while the journal it reports to and the device are
    // still alive.
    std::unique_ptr<LocalAdMediationSdk> sdk;
};

}  // namespace

TEST_F(LocalAdNetworkTest, ARewardedAdIsACardThatCountsDownGrantsItsRewardAndClosesWithItsCross) {
    Screen::Resize(540, 960);
    Use(AdFill::Fill);
    sdk->LoadRewarded("unit");
    EXPECT_FALSE(sdk->IsRewardedReady("unit")) << "ready only once the network has answered";
    Step();
    EXPECT_TRUE(sdk->IsRewardedReady("unit"));
    sdk->ShowRewarded("unit", "on_continue_pressed");
    EXPECT_FALSE(sdk->OpenCard()) << "the card comes in a later frame";
    Step();
    Ref<AdCard> card = sdk->OpenCard();
    ASSERT_TRUE(card);
    EXPECT_FALSE(sdk->IsRewardedReady("unit")) << "a shown ad is used up";
    EXPECT_EQ(card->Owner().Get<Canvas>()->sortOrder, AdCard::SortOrder);

    // The card takes every touch, wherever it lands.
    for (Vec2 at : {Vec2{20, 20}, Vec2{270, 480}, Vec2{520, 940}}) {
        // The three points are near the bottom left corner, at the centre and near the top right
        // corner of the 540 by 960 screen. The first hit is the one on top, and it may be a child
        // of the card, hence the search through its parents.
        std::vector<UiHit> hits = UiSystem::Current().HitTestAll(at);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().object->GetInParent<AdCard>().Get(), card.Get()) << at.x << "," << at.y;
    }

    // No reward after 1.5 seconds but one after 3.1 in all, so the countdown ends somewhere
    // between. Contains compares whole entries, so "rewarded loaded" does not pass for "reward".
    StepSeconds(1.5f);
    EXPECT_THAT(journal.heard, testing::Not(testing::Contains("reward")));
    StepSeconds(1.6f);
    EXPECT_THAT(journal.heard, testing::Contains("reward"));
    Tap("AdClose");
    StepSeconds(0.1f);
    EXPECT_FALSE(sdk->OpenCard());
    // The full sequence: revenue is paid on display, before the reward, and the hidden callback
    // comes last.
    EXPECT_THAT(journal.heard,
                testing::ElementsAre("initialized", "rewarded loaded", "rewarded displayed",
                                     "revenue REWARDED on_continue_pressed", "reward", "rewarded hidden"));
    EXPECT_THAT(Calls(), testing::ElementsAre("start", "loadRewarded", "showRewarded"));
    EXPECT_EQ(device.Outbox("ad-mediation")[2]["placement"], "on_continue_pressed");
}

TEST_F(LocalAdNetworkTest, ClosingARewardedAdEarlyGivesNoRewardAndFramesRunUnderTheCard) {
    Screen::Resize(540, 960);
    Use(AdFill::Fill);
    sdk->LoadRewarded("unit");
    Step();
    sdk->ShowRewarded("unit", "merge_window");
    Step();
    int frames = 0;
    // Made after the card has opened, so it counts only frames that run beneath it.
    SceneObject& counter = Scenes::NewObject("Counter");
    struct Count : Component {
        int* frames = nullptr;
        void OnFrame() override { ++*frames; }
    };
    counter.Add<Count>().frames = &frames;
    StepSeconds(1);
    EXPECT_GE(frames, 59) << "the game goes on under an ad";
    Tap("AdClose");
    // Waits past the time at which the countdown would have ended, so a reward still pending after
    // the close would show in the journal.
    StepSeconds(3);
    EXPECT_THAT(journal.heard, testing::Contains("rewarded hidden"));
    EXPECT_THAT(journal.heard, testing::Not(testing::Contains("reward")));
}

TEST_F(LocalAdNetworkTest, EachSettingOfThePlatformFileAnswersAsItSays) {
    struct Case {
        AdFill fill;
        std::vector<std::string> heard;
    };
    // With None the load itself fails; with Fail the rewarded ad loads and then cannot be
    // displayed. The banner fails to load in both, and its entry follows the rewarded one because
    // it was asked for second.
    for (const Case& each :
         {Case{AdFill::None, {"initialized", "rewarded load failed", "banner load failed", "rewarded display failed"}},
          Case{AdFill::Fail, {"initialized", "rewarded loaded", "banner load failed", "rewarded display failed"}}}) {
        // Cleared before Use, so that the new SDK's "initialized" opens each expected list.
        journal.heard.clear();
        Use(each.fill);
        sdk->CreateBanner("banner");
        sdk->LoadRewarded("unit");
        sdk->LoadBanner("banner");
        Step();
        // Under None there is no loaded ad to show, and the request is still answered, with a
        // display failure.
        sdk->ShowRewarded("unit", "free_pass");
        StepSeconds(0.5f);
        EXPECT_FALSE(sdk->OpenCard());
        EXPECT_EQ(journal.heard, each.heard) << int(each.fill);
    }
}

TEST_F(LocalAdNetworkTest, ABannerIsASlimStripAtTheBottomUnderTheCard) {
    Screen::Resize(540, 960);
    Use(AdFill::Fill);
    sdk->CreateBanner("banner");
    sdk->SetBannerBackgroundColor("banner", Color::Hex(0xffeecc));
    // The value "hidden" is what the end of the test looks for in every outbox line.
    sdk->SetExtraParameter("sdk_key", "hidden");
    sdk->LoadBanner("banner");
    Step();
    ASSERT_THAT(journal.heard, testing::Contains("banner loaded"));
    EXPECT_FALSE(sdk->ShownBanner()) << "a loaded banner waits to be shown";
    // Unlike the card, the banner is there at once, with no Step between.
    sdk->ShowBanner("banner");
    Ref<AdBannerView> banner = sdk->ShownBanner();
    ASSERT_TRUE(banner);
    // No frame has run since the banner was made, so the layout is worked out by hand before its
    // size is read.
    UiSystem::Current().Layout();
    const RectTransform& strip = *banner->Owner().Find("Banner")->Get<RectTransform>();
    EXPECT_EQ(strip.Size().y, AdBannerView::Height);
    // At half a pixel a canvas unit the 540 pixel screen is 1080 units wide, and the strip must
    // span all of it.
    EXPECT_GE(strip.Size().x, 1080);
    EXPECT_EQ(banner->Owner().Find("Banner")->Get<UiImage>()->color, Color::Hex(0xffeecc));
    EXPECT_LT(banner->Owner().Get<Canvas>()->sortOrder, AdCard::SortOrder);
    // Screen points are from the bottom left, at half a pixel a canvas unit: the banner is the lowest 45 pixels.
    EXPECT_FALSE(UiSystem::Current().HitTestAll({270, 20}).empty());
    // Half the height turns canvas units into pixels, and 10 more clears the edge: 90 / 2 + 10 =
    // 55, above the 45 pixel strip.
    EXPECT_TRUE(UiSystem::Current().HitTestAll({270, AdBannerView::Height / 2 + 10}).empty());

    sdk->HideBanner("banner");
    sdk->DestroyBanner("banner");
    Step();
    EXPECT_FALSE(sdk->ShownBanner());
    for (const JsonValue& line : device.Outbox("ad-mediation"))
        EXPECT_EQ(line.dump().find("hidden"), std::string::npos) << "a secret parameter stays out of the outbox";
}

TEST_F(LocalAdNetworkTest, AnAnswerForAnSdkThatIsGoneReachesNobody) {
    Use(AdFill::Fill);
    sdk->LoadRewarded("unit");
    // The load is still unanswered when the SDK goes, so the next frame must neither touch the
    // dead object nor call the listener.
    sdk.reset();
    Step();
    EXPECT_THAT(journal.heard, testing::ElementsAre("initialized"));
}

// Draws the card and the banner over a bright test view, and keeps the picture when FARELOOP_AD_SHOT names a file.
TEST_F(LocalAdNetworkTest, TheCardAndTheBannerAreDrawnOverTheGame) {
    Graphics& graphics = Graphics::Current();
    // Where offscreen drawing cannot start, the test is skipped with the reason given instead of
    // failing.
    if (auto missing = StartOffscreenDrawing(graphics)) GTEST_SKIP() << *missing;
    Screen::Resize(540, 960);
    SceneObject& eye = Scenes::NewObject("Camera");
    eye.Add<Camera>().clearColor = Color::Hex(0xa8dcf0);
    // A button of the game just above the banner's strip.
    SceneObject& hud = Scenes::NewObject("HUD");
    hud.Add<RectTransform>();
    hud.Add<Canvas>();
    SceneObject& button = hud.AddChild("Play");
    // Centred 190 units up and 180 tall, the button spans 100 to 280 units, which is 50 to 140
    // pixels from the bottom.
    button.Add<RectTransform>().Anchor({0.5f, 0}, {560, 180}, {0, 190});
    button.Add<UiImage>().color = Color::Hex(0x4cc94a);
    button.Get<UiImage>()->cornerRadius = 50;
    button.Add<Button>();

    Use(AdFill::Fill);
    sdk->CreateBanner("banner");
    sdk->LoadBanner("banner");
    sdk->LoadInterstitial("inter");
    Step();
    sdk->ShowBanner("banner");
    sdk->ShowInterstitial("inter", "");
    Step();
    ASSERT_TRUE(sdk->OpenCard());
    StepSeconds(1.2f);
    Step();
    Image picture = graphics.Capture();
    if (const char* file = std::getenv("FARELOOP_AD_SHOT")) graphics.Shot(file);
    // Images are read from the top.
    EXPECT_LT(picture.Pixel(10, 40).r, 0.3f) << "the game is dimmed behind the card";
    EXPECT_GT(picture.Pixel(270, 420).r, 0.8f) << "the card's picture is bright";
    // A touch 110 pixels up lies within the button, yet the open card has to be hit first.
    std::vector<UiHit> onButton = UiSystem::Current().HitTestAll({270, 110});
    ASSERT_FALSE(onButton.empty());
    EXPECT_TRUE(onButton.front().object->GetInParent<AdCard>()) << "while the card is open it takes the touch";

    sdk->OpenCard()->Close();
    Step(2);
    picture = graphics.Capture();
    if (const char* file = std::getenv("FARELOOP_BANNER_SHOT")) graphics.Shot(file);
    // Drawing ends here; the checks below need only the picture already captured and the UI's hit
    // tests.
    graphics.StopDevice();
    // Row 950 from the top is 10 pixels from the bottom, inside the strip. The clear colour's
    // green is 0xdc, about 0.86, so bare background would not pass 0.9.
    EXPECT_GT(picture.Pixel(270, 950).g, 0.9f) << "the banner lies along the bottom";
    // Undimmed, the clear colour's blue is 0xf0, about 0.94.
    EXPECT_GT(picture.Pixel(20, 40).b, 0.9f) << "the game is bright again";
    // The game's lowest buttons, 100 canvas units up as on the street's screen, stay clear of the banner.
    for (float y : {51.f, 60.f}) {
        // The points at 51 and 60 are just inside the button's lower edge at 50, and above the
        // banner's top at 45.
        std::vector<UiHit> hits = UiSystem::Current().HitTestAll({270, y});
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().object->Name(), "Play") << y;
    }
    onButton = UiSystem::Current().HitTestAll({270, 110});
    ASSERT_FALSE(onButton.empty());
    EXPECT_EQ(onButton.front().object->Name(), "Play");
}

TEST_F(LocalAdNetworkTest, ACardTakenAwayByAnythingButItsCrossStillEndsItsAd) {
    Use(AdFill::Fill);
    sdk->LoadInterstitial("inter");
    Step();
    sdk->ShowInterstitial("inter", "");
    Step();
    ASSERT_TRUE(sdk->OpenCard());
    // Destroys the card's object without going through Close; the SDK must still notice and report
    // the ad hidden, or the game would wait for an end that never comes.
    sdk->OpenCard()->Owner().Destroy();
    Step(2);
    EXPECT_FALSE(sdk->OpenCard());
    EXPECT_THAT(journal.heard, testing::Contains("interstitial hidden"));
}
