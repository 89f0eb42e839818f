/*
 * Plays the five-star window as a user would: open it, pick stars, submit or close, and let the
 * closing animation run. The window asks the service whether it may be shown, reports to the
 * recorded analytics and, after closing, may open the store page through the popup plugin. Button
 * clicks act at once, but the follow-up callback and the store page wait until the window has
 * shrunk away, so the tests step half a second before checking them.
 */
#include "features/rateus/rate_us_window.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/review/native_popup_plugin.h"
#include "rate_us_fixture.h"

namespace RateUsTest {
namespace {

/// The five-star window over the service, after enough levels in this run for it to be due.
class RateUsWindowTest : public RateUsFixture {
protected:
    void SetUp() override {
        RateUsFixture::SetUp();
        NativePopupPlugin::Install(std::make_unique<LocalNativePopupPlugin>());
        // Five levels meet the service's default minimum, so the window is due from the start.
        Data().SessionLength = 5;
        Build();
    }
    void TearDown() override {
        NativePopupPlugin::Install(nullptr);
        RateUsFixture::TearDown();
    }

    /// A fresh service and window, as at a start of the game.
    void Build() {
        // The old window goes before Start rebuilds the container, since it was injected from the
        // old one.
        if (window) window->Owner().Destroy();
        manager = &Start();
        SceneObject& root = Scenes::NewObject("RateUsWindow");
        root.SetActive(false);
        std::vector<Ref<Button>> stars;
        std::vector<Ref<SceneObject>> lit;
        for (int i = 0; i < 5; i++) {
            SceneObject& star = root.AddChild("Star" + std::to_string(i + 1));
            stars.push_back(&star.Add<Button>());
            lit.push_back(&star.AddChild("Lit"));
        }
        Button& submit = root.AddChild("Submit").Add<Button>();
        Button& close = root.AddChild("Close").Add<Button>();
        auto& made = root.Add<RateUsWindow>();
        // The two lists run in parallel: the button and the lit mark at index i belong to star i +
        // 1.
        made._buttons = stars;
        made._buttonsClicked = lit;
        made._rateUs = &submit;
        made._exit = &close;
        // The window's object is inactive, so its creation hook waits for the first show, as in a built screen.
        container.Inject(made);
        window = &made;
    }
    /// Shows the window; `followed` tells whether what comes after it has come.
    bool Opened() {
        followed = false;
        window->Show([this] { followed = true; });
        return window->Owner().ActiveSelf();
    }
    void Click(const Ref<Button>& button) { button->onClick(); }
    std::vector<bool> LitStars() const {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& star : window->_buttonsClicked) shown.push_back(star->ActiveSelf());
        return shown;
    }
    std::vector<std::string> StorePages() const {
        std::vector<std::string> pages;
        for (const JsonValue& call : device.Outbox("native-popup"))
            pages.push_back(call.at("call").get<std::string>() + " " + call.at("args").at(0).get<std::string>());
        return pages;
    }

    RateUsManager* manager = nullptr;
    Ref<RateUsWindow> window;
    bool followed = false;
};

TEST_F(RateUsWindowTest, FourStarsAreRecordedAndSentAndTheWindowClosesWithoutTheStore) {
    ASSERT_TRUE(Opened());
    EXPECT_EQ(window->RateValue(), RateUsWindow::NoRating);
    EXPECT_FALSE(window->_rateUs->interactable) << "nothing to submit before a star is picked";
    // Index 3 is the fourth star, and picking it lights stars one to four.
    Click(window->_buttons[3]);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(window->_rateUs->interactable);
    // Picking a lower star puts out those above it, so a choice can be taken back until it is
    // submitted.
    Click(window->_buttons[1]);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, false, false, false}));
    Click(window->_buttons[3]);
    EXPECT_EQ(window->RateValue(), 4);
    Click(window->_rateUs);
    EXPECT_FALSE(followed) << "the result waits for the window to shrink away";
    StepSeconds(0.5f);
    EXPECT_TRUE(followed);
    EXPECT_FALSE(window->Owner().ActiveSelf());
    // The rating is sent before the accept event, and the close event comes at the end of a
    // submitted window too.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"rate_us/tap/show", "rate_us 4", "rate_us/tap/accept", "rate_us/tap/close"}));
    EXPECT_NE(saves->Saved("RateUs").find(R"("IsRated":true,"LastRateValue":4,"StoreRedirected":false)"),
              std::string::npos);
    EXPECT_TRUE(StorePages().empty());

    // Three days clear the one-day limit, and one show of three is used, so the stored rating is
    // what refuses the window.
    clock->Advance(TimeSpan::FromDays(3));
    EXPECT_FALSE(Opened()) << "a rated game never asks again";
    EXPECT_TRUE(followed) << "and what follows the window comes at once";
}

TEST_F(RateUsWindowTest, OnlyTheThresholdRatingOpensTheStorePageAfterTheWindowHasClosed) {
    struct Case {
        int threshold, stars;
        bool store;
    };
    // The rating must equal the threshold, not merely reach it: with a threshold of 4, four stars
    // open the store and five do not.
    for (const Case& each : {Case{5, 5, true}, Case{4, 5, false}, Case{4, 4, true}, Case{5, 3, false}}) {
        device.folder.Write("outbox/native-popup.jsonl", "");
        // A rating is kept in the saves and would stop the window in the next case, so each case
        // begins with new ones.
        saves = std::make_shared<BoundSaves>();
        Config().RateThresholdForStoreRedirect = each.threshold;
        Build();
        ASSERT_TRUE(Opened());
        Click(window->_buttons[each.stars - 1]);
        Click(window->_rateUs);
        // Submitting alone must not open the page, so the outbox is read once before the frames
        // are stepped and once after.
        EXPECT_TRUE(StorePages().empty()) << "not before the window has gone";
        StepSeconds(0.5f);
        const std::string stored = saves->Saved("RateUs");
        if (each.store) {
            EXPECT_EQ(StorePages(), std::vector<std::string>{
                                        "OpenWebPage https://play.google.com/store/apps/details?id=com.fareloop.game"});
            EXPECT_NE(stored.find(R"("StoreRedirected":true)"), std::string::npos) << stored;
        } else {
            EXPECT_TRUE(StorePages().empty()) << each.threshold << " " << each.stars;
            EXPECT_NE(stored.find(R"("StoreRedirected":false)"), std::string::npos) << stored;
        }
        EXPECT_TRUE(followed);
    }
}

TEST_F(RateUsWindowTest, ClosingByButtonOrBackKeyOnlySaysCloseAndTheWindowComesBackAnotherDay) {
    ASSERT_TRUE(Opened());
    // Five stars are lit but never submitted. They would meet the default threshold, so the empty
    // list of store pages at the end shows that closing discards the choice.
    Click(window->_buttons[4]);
    Click(window->_exit);
    StepSeconds(0.5f);
    EXPECT_TRUE(followed);
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_FALSE(Opened()) << "not again the same day";

    // The clock did not move while the window closed, so this is exactly one day after the last
    // show, and that is already enough.
    clock->Advance(TimeSpan::FromDays(1));
    analytics->events.clear();
    ASSERT_TRUE(Opened());
    EXPECT_EQ(LitStars(), std::vector<bool>(5, false)) << "the stars start unlit again";
    EXPECT_FALSE(window->_rateUs->interactable);
    backKey->Invoke();
    StepSeconds(0.5f);
    EXPECT_TRUE(followed);
    // The window takes its listener off the back key when it closes; one left behind would still
    // hear later presses.
    EXPECT_TRUE(backKey->listeners.empty());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"rate_us/tap/show", "rate_us/tap/close"}));
    EXPECT_NE(saves->Saved("RateUs").find(R"("IsRated":false,"LastRateValue":0)"), std::string::npos);
    EXPECT_TRUE(StorePages().empty());
}

}  // namespace
}  // namespace RateUsTest
