/*
 * Checks which handler hears the back key and how the exit popup uses that key. The manager keeps
 * its handlers in order of registration and gives a press to the newest one, so withdrawing it
 * hands the key to the one below. Showing the popup adds a handler on top and freezes the time
 * scale; hiding it, leaving through the exit button or destroying it undoes both. The popup
 * fixture extends the key fixture, so its tests share the manager, the doubles and the press
 * helper.
 */
#include "flow/ui/back_button_manager.h"

#include "common/events/composite_disposable.h"
#include "common/events/observable_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/stock_sounds.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "flow_ui_fakes.h"
#include "framework/update/time_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/game_loader.h"
#include "support/engine_test.h"

using namespace Game::BackButton;
using namespace Velmora::DisposableActions;

namespace {

class BackKeyTest : public EngineTest {
protected:
    // The doubles are bound before the manager is made, so they are already in the container when
    // it wakes.
    void SetUp() override {
        for (Object* service : std::initializer_list<Object*>{&tutorial, &scenes, &levels, &configs})
            Engine::Services().BindExisting(*service);
        manager = &Scenes::NewObject("BackButtonManager").Add<BackButtonManager>();
        Engine::Services().BindExisting(*manager);
    }

    // The press is reported first and the step then lets the manager see it. It lasts for that
    // step: further steps do not repeat it.
    void PressBack() {
        Input::ReportBack();
        Step();
    }

    /// A screen's handler that notes its name each time it hears the key.
    std::shared_ptr<IObserver<>> Listen(const std::string& name) {
        // The returned observer is what RemoveListener takes. Put into a CompositeDisposable, it
        // is withdrawn when that is disposed.
        return AddListener(*manager, [this, name] { heard.push_back(name); });
    }

    FakeTutorial tutorial;
    FakeSceneManager scenes;
    HandLevels levels;
    SceneSetProvider configs;
    BackButtonManager* manager = nullptr;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(BackKeyTest, OnlyTheNewestScreenHearsTheKeyAndClosingItHandsTheKeyBack) {
    CompositeDisposable home, settings;
    AddTo(Listen("home"), home);
    AddTo(Listen("settings"), settings);
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("settings"));
    settings.Dispose();
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("settings", "home"));
    home.Dispose();
    PressBack();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(manager->Count(), 0);
}

TEST_F(BackKeyTest, AScreenRegisteredTwiceMustBeWithdrawnTwice) {
    auto below = Listen("below");
    auto twice = Listen("twice");
    // The list is now below, twice, twice. One removal leaves below, twice, so the first press
    // goes to "twice"; the second removal leaves below, which hears the other two presses.
    manager->AddListener(twice);
    manager->RemoveListener(*twice);
    PressBack();
    manager->RemoveListener(*twice);
    PressBack();
    // Removing what is not there changes nothing.
    manager->RemoveListener(*twice);
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("twice", "below", "below"));
}

TEST_F(BackKeyTest, RemovalTakesTheFirstEntrySoALaterRegistrationStaysOnTop) {
    auto first = Listen("first");
    auto other = Listen("other");
    // The list is now first, other, first. The removal drops the oldest entry and leaves other,
    // first, so "first" hears the press; dropping the newest would have given it to "other".
    manager->AddListener(first);
    manager->RemoveListener(*first);
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("first"));
}

TEST_F(BackKeyTest, NothingHappensWhileATutorialPlaysOrWithoutAPress) {
    auto screen = Listen("screen");
    tutorial.playing = true;
    PressBack();
    Step(5);
    EXPECT_TRUE(heard.empty());
    // The press made during the tutorial is lost and not kept for later, so these five steps bring
    // nothing.
    tutorial.playing = false;
    Step(5);
    EXPECT_TRUE(heard.empty());
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("screen"));
}

TEST_F(BackKeyTest, AHandlerMayWithdrawItselfWhileItRuns) {
    CompositeDisposable below, popup;
    AddTo(Listen("below"), below);
    AddTo(AddListener(*manager,
                      [&] {
                          heard.push_back("popup");
                          // This changes the manager's list in the middle of its call. The same
                          // press must not fall through to the handler below, which hears the next
                          // one.
                          popup.Dispose();
                      }),
          popup);
    PressBack();
    PressBack();
    EXPECT_THAT(heard, testing::ElementsAre("popup", "below"));
}

namespace {

class ExitPopupTest : public BackKeyTest {
protected:
    void SetUp() override {
        // Must come first, since it binds the services and makes the manager that the popup
        // registers with.
        BackKeyTest::SetUp();
        Scenes::NewObject("GameLoader").Add<GameLoader>().GameScene = "game-scene";
        SceneObject& holder = Scenes::NewObject("Exit");
        SceneObject& panel = holder.AddChild("Panel");
        // Only the panel is switched off. The popup component goes on the holder, so hiding the
        // panel does not switch the component off with it.
        panel.SetActive(false);
        auto& exitButton = panel.AddChild("ExitButton").Add<Button>();
        auto& continueButton = panel.AddChild("ContinueButton").Add<Button>();
        // The scene references are set before the popup is created, as a builder sets them.
        auto component = std::make_unique<GameUI::ExitToMenuPopup>();
        component->popup = panel;
        component->_exitButton = exitButton;
        component->_continueButton = continueButton;
        // The holder takes ownership on the next line. This plain pointer is for use while the
        // holder exists.
        popup = component.get();
        holder.Add(std::move(component));
        exit = exitButton;
        resume = continueButton;
    }

    GameUI::ExitToMenuPopup* popup = nullptr;
    Ref<Button> exit, resume;
};

}  // namespace

TEST_F(ExitPopupTest, FreezesTheGameUntilTheBackKeyOrTheContinueButton) {
    CompositeDisposable level;
    // This handler plays the part of the level's screen. It lies below the popup's own, so the
    // same key opens the popup and then closes it.
    AddTo(AddListener(*manager, [this] { popup->Show(); }), level);
    PressBack();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(FrameTime::Scale(), 0);
    PressBack();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(FrameTime::Scale(), 1);

    PressBack();
    EXPECT_TRUE(popup->IsShown());
    resume->Click();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(FrameTime::Scale(), 1);
    // The popup's own listener is gone: the level's opens it again.
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_TRUE(scenes.loads.empty());
}

TEST_F(ExitPopupTest, TheExitButtonResumesStopsTheLoopAndReloadsTheLevel) {
    Ref<AudioManagerOld> sound = AudioManagerOld::Instance();
    auto& loop = sound->Owner().AddChild("Loop").Add<AudioSource>();
    sound->_loopAudioSource = loop;
    sound->PlayLoop(StockSounds::RoadLoop(), 0.4f);
    // Without this check, the later one would also pass for a loop that had never played.
    ASSERT_TRUE(loop.IsPlaying());
    popup->Show();
    exit->Click();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(FrameTime::Scale(), 1);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_THAT(scenes.loads, testing::ElementsAre("Game at once"));
    // No other handler is registered in this test, so 0 shows that the exit button withdrew the
    // popup's.
    EXPECT_EQ(manager->Count(), 0);
}

TEST_F(ExitPopupTest, ShowingTwiceStillNeedsOnlyOneBackPress) {
    popup->Show();
    // The second call must not register a second handler; one press would then leave a handler
    // behind and the count would not be 0.
    popup->Show();
    PressBack();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(manager->Count(), 0);
}

namespace {

struct SlowMotion final : Component, Dunmarrow::TimeManagement::ITimeScaleModifier {
    float TimeScale() const override { return 0.5f; }
};

}  // namespace

TEST_F(ExitPopupTest, ResumingGivesBackAnyOtherSlowdownAndAGonePopupFreezesNothing) {
    auto& slow = Scenes::NewObject("Slow motion").Add<SlowMotion>();
    Dunmarrow::TimeManagement::TimeManager::AddTimeScaleModifier(slow);
    popup->Show();
    // The freeze wins over the slowdown while both apply. After Hide the scale is 0.5 and not 1,
    // so the popup takes back its own share and does not reset the scale.
    EXPECT_EQ(FrameTime::Scale(), 0);
    popup->Hide();
    EXPECT_EQ(FrameTime::Scale(), 0.5f);
    // Taken out before the second half, so that the scale of 1 at the end depends on the popup
    // alone.
    Dunmarrow::TimeManagement::TimeManager::RemoveTimeScaleModifier(slow);

    popup->Show();
    // Destroyed while still shown and without a call to Hide; the time scale and the key must be
    // given back all the same.
    popup->Owner().Destroy();
    Step();
    EXPECT_EQ(FrameTime::Scale(), 1);
    EXPECT_EQ(manager->Count(), 0);
}
