/*
 * Drives small UI components frame by frame and checks what they leave on their scene objects:
 * alpha, scale, anchored position, image offsets and active state. Tests build their objects in
 * code, call the component directly or through a button click, then advance time with Step or
 * StepSeconds before they look. Where a component reaches outside the scene, as links and privacy
 * buttons do, a fake records the request and the test compares the recorded list. Components that
 * read their fields on activation are added to an inactive object, filled in, and only then
 * switched on.
 */
#include "common/conditions/condition_manager.h"
#include "common/conditions/manual_condition.h"
#include "common/events/observable_extensions.h"
#include "common/register_types.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/render/draw_2d.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/button_press_effect.h"
#include "flow/ui/draw_gui_helper.h"
#include "flow/ui/fade_group.h"
#include "flow/ui/hide_element_by_condition.h"
#include "flow/ui/image_scrolling.h"
#include "flow/ui/privacy_button_control.h"
#include "flow/ui/progress_bar.h"
#include "flow/ui/url_button.h"
#include "flow/ui/url_opener.h"
#include "flow/ui/web_view_handler.h"
#include "flow_ui_fakes.h"
#include "support/engine_test.h"

using namespace Game::UI::Components;
using namespace Game::UI::Progress;

namespace {

class ComponentsTest : public EngineTest {};

}  // namespace

TEST_F(ComponentsTest, AFadeGroupHiddenAndShownAtOnceEndsShownAndTakingTouches) {
    SceneObject& panel = Scenes::NewObject("Panel");
    auto& group = panel.Add<CanvasGroup>();
    auto& fade = panel.Add<FadeGroup>();
    fade.duration = 0.5f;
    fade.HideImmediate();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);

    fade.Show();
    // Half of the 0.5 second duration, so alpha should be near 0.5; the tolerance of 0.05 leaves
    // room for whole frames.
    StepSeconds(0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    EXPECT_TRUE(group.blocksRaycasts);
    // Both calls come within one frame and the later one must win. The full second that follows is
    // longer than the fade, so a hide that was still running would have shown its effect by then.
    fade.Hide();
    fade.Show();
    StepSeconds(1);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts);

    fade.Hide();
    // Touches stay blocked for the whole fade out and are let go only once alpha has reached 0,
    // which the next, longer wait covers.
    StepSeconds(0.25f);
    EXPECT_TRUE(group.blocksRaycasts) << "still fading";
    StepSeconds(0.5f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);

    // With the flag off, Show leaves raycasts unblocked, while ShowImmediate blocks them whatever
    // the flag says.
    fade.blockRaycasts = false;
    fade.Show();
    EXPECT_FALSE(group.blocksRaycasts);
    fade.ShowImmediate();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts);
}

namespace {

class ProgressBarTest : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& object = Scenes::NewObject("Bar");
        // Size matters for the expected numbers: with an offset of 20 a fill travels 400 - 20 =
        // 380 horizontally, and 40 - 20 = 20 vertically.
        object.Add<RectTransform>().Anchor({0.5f, 0.5f}, {400, 40}, {0, 0});
        bar = &object.Add<ProgressBar>();
        // Looping over the addresses of the two fields lets one statement create and assign both
        // fills, each with its own child object.
        for (auto* fill : {&bar->topFill, &bar->bottomFill})
            *fill = object.AddChild("Fill").Add<RectTransform>().Anchor({0.5f, 0.5f}, {400, 40}, {0, 0});
        bar->offset = 20;
        AddListener(bar->ValueChangedAction, [this] { events.push_back("value"); });
        AddListener(bar->AnimatedValueChangedAction, [this] { events.push_back("step"); });
        AddListener(bar->AnimationCompletedAction, [this] { events.push_back("done"); });
    }

    // Inside the fixture an unqualified AddListener finds this member first, so the library
    // function has to be called by its full name; without it the call would not reach the library.
    static void AddListener(Velmora::DisposableActions::DisposableAction<>& action, std::function<void()> call) {
        Velmora::DisposableActions::AddListener(action, std::move(call));
    }

    ProgressBar* bar = nullptr;
    // One shared list for all three actions, so a test can check the order between different
    // actions and not just how often each fired.
    std::vector<std::string> events;
};

}  // namespace

// A fill stands at -(1 - value) * travel. Value 0 gives -380 on the horizontal axis, and 0.5 on
// the vertical one gives 0.5 * -20 = -10.
TEST_F(ProgressBarTest, FillsSitAtZeroWhenFullAndOutByTheirSizeLessTheOffsetWhenEmpty) {
    bar->SetValueImmediate(1);
    EXPECT_EQ(bar->topFill->AnchoredPosition().x, 0);
    bar->SetValueImmediate(0);
    EXPECT_EQ(bar->topFill->AnchoredPosition().x, -380);
    EXPECT_EQ(bar->bottomFill->AnchoredPosition().x, -380);
    bar->Axis = ProgressBarAxis::Vertical;
    bar->SetValueImmediate(0.5f);
    EXPECT_EQ(bar->topFill->AnchoredPosition().y, -10);
    // An immediate change raises the value action and then a single step; it never raises the
    // completion action.
    EXPECT_THAT(events, testing::ElementsAre("value", "step", "value", "step", "value", "step"));
}

TEST_F(ProgressBarTest, TheTopFillFollowsTheBottomOneWithinItsAnimation) {
    bar->SetValueImmediate(0.2f);
    // Drops the entries made by the immediate set above, so that the counts below belong to the
    // animation alone.
    events.clear();
    bar->SetValueAnimated(0.6f);
    EXPECT_THAT(events, testing::ElementsAre("value"));
    // The bottom fill jumps to the new value at once, (1 - 0.6) * -380 = -152, while the animated
    // value that moves the top fill still stands at 0.2.
    EXPECT_FLOAT_EQ(bar->bottomFill->AnchoredPosition().x, 0.4f * -380);
    EXPECT_FLOAT_EQ(bar->AnimatedValue(), 0.2f);
    float last = 0.2f;
    // The animated value may rest for a frame but must not run backwards. With the two frames
    // after the loop the animation has 20 frames in which to finish.
    for (int frame = 0; frame < 18; frame++) {
        Step();
        EXPECT_GE(bar->AnimatedValue(), last);
        last = bar->AnimatedValue();
    }
    Step(2);
    EXPECT_FLOAT_EQ(bar->AnimatedValue(), 0.6f);
    EXPECT_FLOAT_EQ(bar->topFill->AnchoredPosition().x, 0.4f * -380);
    // Completion is reported exactly once and after the last step, so a listener may treat it as
    // the end of the movement.
    EXPECT_EQ(std::count(events.begin(), events.end(), "done"), 1);
    EXPECT_GE(std::count(events.begin(), events.end(), "step"), 17);
    EXPECT_EQ(events.back(), "done");
}

TEST_F(ProgressBarTest, AValueOutsideTheBarIsLimitedToIt) {
    bar->SetValueAnimated(1.7f);
    EXPECT_EQ(bar->Value(), 1);
    bar->SetValueAnimated(-1);
    EXPECT_EQ(bar->Value(), 0);
}

// A press multiplies the scale the visual already has, 2 * 0.95 = 1.9, and a release brings back
// that 2 rather than 1.
TEST_F(ComponentsTest, APressShrinksTheVisualsOfAnInteractableButtonOnly) {
    SceneObject& object = Scenes::NewObject("Button");
    auto& button = object.Add<Button>();
    SceneObject& face = object.AddChild("Face");
    face.SetLocalScale(2);
    auto& effect = object.Add<GameUI::ButtonPressEffect>();
    effect._visuals = {face};
    const PointerEvent event;

    button.interactable = false;
    effect.OnPointerDown(event);
    EXPECT_EQ(face.LocalScale().x, 2);
    EXPECT_FALSE(effect.IsPressed());

    button.interactable = true;
    effect.OnPointerDown(event);
    EXPECT_FLOAT_EQ(face.LocalScale().x, 1.9f);
    // The button loses its interactable state in mid-press. Release must restore the scale all the
    // same, or the face would stay shrunk.
    button.interactable = false;
    effect.OnPointerUp(event);
    EXPECT_EQ(face.LocalScale().x, 2);

    button.interactable = true;
    effect.OnPointerDown(event);
    effect.SetEnabled(false);
    EXPECT_EQ(face.LocalScale().x, 2) << "a disabled effect lets go";
}

TEST_F(ComponentsTest, APressPausesTheVisualsOwnAnimationUntilRelease) {
    SceneObject& object = Scenes::NewObject("Button");
    object.Add<Button>();
    SceneObject& face = object.AddChild("Face");
    // Linear movement of 100 units in one second makes about 25 per quarter second. The position
    // must not change while pressed, and must gain more than 10 in the quarter second after
    // release.
    Tweens::MoveLocal(face, {100, 0, 0}, 1).SetEase(Ease::Linear);
    auto& effect = object.Add<GameUI::ButtonPressEffect>();
    effect._visuals = {face};
    StepSeconds(0.25f);
    effect.OnPointerDown({});
    const float held = face.LocalPosition().x;
    StepSeconds(0.25f);
    EXPECT_EQ(face.LocalPosition().x, held);
    effect.OnPointerUp({});
    StepSeconds(0.25f);
    EXPECT_GT(face.LocalPosition().x, held + 10);
}

// The offset grows by direction * speed per frame, not per second: 0.25, 0.5, 0.75, and then 1
// wraps to 0.
TEST_F(ComponentsTest, AScrollingImageWrapsItsOffsetEachFrame) {
    SceneObject& object = Scenes::NewObject("Stripes");
    object.Add<RectTransform>();
    auto& image = object.Add<UiImage>();
    auto& scrolling = object.Add<Scripts::UI::ImageScrolling>();
    scrolling.direction = {1, 0};
    scrolling.speed = 0.25f;
    std::vector<float> offsets;
    for (int frame = 0; frame < 5; frame++) {
        Step();
        offsets.push_back(scrolling.Offset().x);
    }
    EXPECT_THAT(offsets, testing::ElementsAre(0.25f, 0.5f, 0.75f, 0.f, 0.25f));
    // The UV window keeps its size of 1 and only shifts, so uvMax may go past 1. The shader
    // property carries the same state as scale (1, 1) followed by offset (0.25, 0).
    EXPECT_EQ(image.uvMin, Vec2(0.25f, 0));
    EXPECT_EQ(image.uvMax, Vec2(1.25f, 1));
    EXPECT_EQ(*scrolling.PropertyBlock().Find("_MainTex_ST"), Vec4(1, 1, 0.25f, 0));
}

namespace {

class HideElementTest : public EngineTest {
protected:
    void SetUp() override {
        Common::RegisterTypes();
        Engine::Services().Bind<Velmora::Conditions::ConditionManager>();
        condition = std::make_shared<Velmora::Conditions::ManualConditionData>();
        holder = &Scenes::NewObject("Holder");
        element = &Scenes::NewObject("Element");
    }

    // The holder is inactive while the component is added and filled in, so its enabling,
    // triggered by the last SetActive, already finds the condition and the element.
    HideElementByCondition& Enable() {
        holder->SetActive(false);
        auto& hide = holder->Add<HideElementByCondition>();
        hide._conditionData = condition;
        hide.element = *element;
        holder->SetActive(true);
        return hide;
    }

    void Set(bool met) {
        // The flag is written before the notification, because a listener that reads it when
        // called must see the new state.
        condition->IsMet = met;
        condition->InvokeStateChanged();
    }

    std::shared_ptr<Velmora::Conditions::ManualConditionData> condition;
    SceneObject* holder = nullptr;
    SceneObject* element = nullptr;
};

}  // namespace

// If the condition is met at the moment of enabling, the component shows the element and later
// changes no longer matter, not even a return to false.
TEST_F(HideElementTest, AConditionThatHoldsAtOnceShowsTheElementForGood) {
    condition->IsMet = true;
    Enable();
    EXPECT_TRUE(element->ActiveSelf());
    Set(false);
    EXPECT_TRUE(element->ActiveSelf());
}

TEST_F(HideElementTest, OtherwiseTheElementFollowsTheConditionWhileEnabled) {
    auto& hide = Enable();
    EXPECT_FALSE(element->ActiveSelf());
    Set(true);
    EXPECT_TRUE(element->ActiveSelf());
    Set(false);
    EXPECT_FALSE(element->ActiveSelf());
    // Once disabled, the component ignores the notification, and the element keeps the hidden
    // state it had last.
    hide.SetEnabled(false);
    Set(true);
    EXPECT_FALSE(element->ActiveSelf());
}

namespace {

class LinkTest : public EngineTest {
protected:
    void SetUp() override {
        browser = std::make_shared<FakeBrowser>();
        WebViewHandler::SetSystemBrowser(browser);
        Online(true);
    }
    // Browser and device settings are installed through static calls and would outlast the
    // fixture, so they are removed here before the base class tears down.
    void TearDown() override {
        WebViewHandler::SetSystemBrowser(nullptr);
        Device::Uninstall();
        EngineTest::TearDown();
    }
    // Installs a fresh settings object on each call, which lets a test switch the network state
    // halfway through.
    static void Online(bool online) {
        auto settings = std::make_unique<PlatformSettings>();
        settings->online = online;
        Device::Install(std::move(settings));
    }

    std::shared_ptr<FakeBrowser> browser;
};

}  // namespace

TEST_F(LinkTest, ALinkButtonOpensTheAddressItShowsOncePerClick) {
    SceneObject& object = Scenes::NewObject("Link");
    auto& button = object.Add<Button>();
    object.AddChild("Address").Add<Label>("  https://example.invalid/privacy \n");
    auto& link = object.Add<URLButton>();
    // Switching the component and then its object off and on must not pile up click subscriptions;
    // a leftover one would open the address twice on a single click.
    link.SetEnabled(false);
    link.SetEnabled(true);
    object.SetActive(false);
    object.SetActive(true);
    button.Click();
    // The label's leading spaces and its trailing space and line break are trimmed before the
    // address is passed on.
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://example.invalid/privacy"));
    link.SetEnabled(false);
    button.Click();
    EXPECT_EQ(browser->opened.size(), 1u);
}

// Covers two ways to lack a text: no child at all, and a child that carries only an image.
TEST_F(LinkTest, ALinkButtonWithoutATextOpensNothing) {
    SceneObject& bare = Scenes::NewObject("Bare");
    auto& button = bare.Add<Button>();
    bare.Add<URLButton>();
    button.Click();
    bare.AddChild("Icon").Add<UiImage>();
    button.Click();
    EXPECT_TRUE(browser->opened.empty());
}

TEST_F(LinkTest, TheOpenerNeedsANetwork) {
    auto& opener = Scenes::NewObject("Opener").Add<UrlOpener>();
    Online(false);
    opener.TryToOpenUrl("https://example.invalid/terms");
    EXPECT_TRUE(browser->opened.empty());
    EXPECT_FALSE(log.Contains("WebViewHandler"));
    // The list below holds a single entry, which also shows that the offline request was dropped
    // and not kept for later.
    Online(true);
    opener.TryToOpenUrl("https://example.invalid/terms");
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://example.invalid/terms"));
}

namespace {

class PrivacyButtonTest : public EngineTest {
protected:
    void SetUp() override {
        // The fakes are bound before a button exists, since the control needs them when it is
        // activated; the fixture keeps ownership.
        Engine::Services().BindExisting(adFree);
        Engine::Services().BindExisting(consent);
        Engine::Services().BindExisting(analytics);
    }

    PrivacyButtonControl& Button(bool cmp) {
        SceneObject& object = Scenes::NewObject(cmp ? "Privacy" : "Consent");
        // The kind of button has to be set before activation, so the object stays inactive until
        // isCMPButton holds its value.
        object.SetActive(false);
        auto& control = object.Add<PrivacyButtonControl>();
        control.isCMPButton = cmp;
        object.SetActive(true);
        return control;
    }

    FakeAdFree adFree;
    FakeConsent consent;
    FakeAnalytics analytics;
};

}  // namespace

TEST_F(PrivacyButtonTest, ThePrivacyOptionsButtonShowsOnlyWhenNeededAndNeverAdFree) {
    auto& options = Button(true);
    auto& consentButton = Button(false);
    EXPECT_TRUE(options.Owner().ActiveSelf());
    adFree.Set(true);
    EXPECT_FALSE(options.Owner().ActiveSelf());
    EXPECT_TRUE(consentButton.Owner().ActiveSelf());
    // Changing needCmp notifies nobody. The button looks at it again only when the ad-free action
    // fires, which the fake does on every Set, even when false replaces false as further down.
    consent.needCmp = false;
    adFree.Set(false);
    EXPECT_FALSE(options.Owner().ActiveSelf());
    consent.needCmp = true;
    adFree.Set(false);
    EXPECT_TRUE(options.Owner().ActiveSelf());
}

TEST_F(PrivacyButtonTest, EachButtonOpensItsFormAndReportsIt) {
    Button(true).OnClick();
    Button(false).OnClick();
    EXPECT_THAT(consent.forms, testing::ElementsAre("cmp", "gdpr"));
    EXPECT_THAT(analytics.events,
                testing::ElementsAre("settings privacy_button_clicked", "settings gdpr_button_clicked"));
}

namespace {

using Game::DrawGUI::DrawGUIHelper;

class DrawGUIHelperTest : public EngineTest {};

TEST_F(DrawGUIHelperTest, ADrawActionDrawsInEveryPassUntilItsGroupIsDisposed) {
    Ref<DrawGUIHelper> helper = DrawGUIHelper::Instance();
    ASSERT_TRUE(helper);
    EXPECT_TRUE(Graphics::Current().HasImmediatePass()) << "the helper answers the renderer's immediate pass";

    std::vector<std::string> drawn;
    Velmora::DisposableActions::CompositeDisposable first, second;
    helper->DrawGUI(
        [&] {
            // A fatal assertion returns only from this lambda, not from the test. The list is
            // reachable here because the action runs inside a pass.
            ASSERT_NE(DrawGUIHelper::List(), nullptr);
            DrawGUIHelper::List()->items.emplace_back();
            drawn.push_back("first");
        },
        first);
    helper->DrawGUI([&] { drawn.push_back("second"); }, second);
    DrawList2D list;
    helper->Pass(list);
    EXPECT_EQ(list.items.size(), 1u);
    first.Dispose();
    helper->Pass(list);
    // The first pass runs both actions in the order they were added; after the first group is
    // disposed, the second pass runs only the other one.
    EXPECT_THAT(drawn, testing::ElementsAre("first", "second", "second"));
    EXPECT_EQ(DrawGUIHelper::List(), nullptr) << "nothing to draw into outside a pass";

    helper->Owner().Destroy();
    // The renderer is asked one frame after the helper's object is destroyed, and must by then
    // have lost its immediate pass.
    Step();
    EXPECT_FALSE(Graphics::Current().HasImmediatePass());
}

}  // namespace
