/*
 * Plays finger presses, moves and releases against buttons, scroll lists and sliders, then checks
 * which handlers were called, how elements moved and which values came out. Some tests report
 * events to `Input` and run frames with `Step()`, so a press and its release can fall into the
 * same frame. Others call `Press`, `Move` and `Release` on `Ui()` and see the effect without a
 * step. The time scale and the input state outlive a single test, so the fixture puts both back
 * afterwards.
 */
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace {

/// Remembers what a handler heard.
class Recorder : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::vector<std::string>* heard = nullptr;

    void OnPointerDown(const PointerEvent&) override { heard->push_back(Owner().Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { heard->push_back(Owner().Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { heard->push_back(Owner().Name() + " click"); }
};

class UiPointerTest : public UiTest {
protected:
    // A test may end with the scale at zero or the finger still down. Both are static state that
    // the next test would inherit.
    void TearDown() override {
        FrameTime::SetScale(1);
        Input::Reset();
        UiTest::TearDown();
    }

    /// The finger through the engine's input, a frame for each event.
    void Tap(Vec2 position) {
        Input::ReportPress(position);
        Step();
        Input::ReportRelease();
        Step();
    }
    // Leaves the finger down at `to`, so the caller has to report the release. Counting from 1
    // makes the last move land exactly there: 300 to 500 in 10 frames goes 320, 340 and on to 500.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Input::ReportPress(from);
        Step();
        for (int i = 1; i <= frames; i++) {
            Input::ReportMove(glm::mix(from, to, float(i) / float(frames)));
            Step();
        }
    }

    // `clicks` is captured as a pointer, so the counter has to outlive the button. The face is a
    // separate child, and its local position is where a test reads the sinking.
    Button& MakeButton(SceneObject& parent, std::string name, Vec2 size, int* clicks) {
        SceneObject& object = Box(parent, std::move(name), size);
        SceneObject& face = Box(object, "Face", size);
        Element(face, "Label", size).Add<Label>("Go");
        Button& button = object.Add<Button>();
        button.face = face.Get<RectTransform>();
        button.onClick.Add([clicks] { ++*clicks; });
        return button;
    }
};

}  // namespace

TEST_F(UiPointerTest, AButtonSinksWhilePressedAndClicksOnReleaseEvenAtTimeScaleZero) {
    FrameTime::SetScale(0);
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, "Play", {400, 160}, &clicks);
    SceneObject& face = button.face->Owner();

    Input::ReportPress(At({0, 10}));
    Step();
    EXPECT_TRUE(button.IsPressed());
    // One frame is enough for the full 12 units down, and one more after the release for the way
    // back to 0, so neither waits on scaled time.
    EXPECT_EQ(face.LocalPosition().y, -12);
    EXPECT_EQ(clicks, 0);
    Input::ReportRelease();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.LocalPosition().y, 0);

    // A tap that goes down and up between two frames still clicks.
    Input::ReportPress(At({0, 0}));
    Input::ReportRelease();
    Step();
    EXPECT_EQ(clicks, 2);

    // Let go and pressed again between two frames: the first press clicks, the second is held.
    Input::ReportPress(At({0, 0}));
    Step();
    Input::ReportRelease();
    Input::ReportPress(At({0, 0}));
    Step();
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(button.IsPressed());
    Input::ReportRelease();
    Step();
    EXPECT_EQ(clicks, 4);
    EXPECT_FALSE(button.IsPressed());

    // Slid off the button and let go between two frames: no click.
    Input::ReportPress(At({0, 0}));
    Step();
    Input::ReportMove(At({0, 500}));
    Input::ReportRelease();
    Step();
    EXPECT_EQ(clicks, 4);
    EXPECT_FALSE(button.IsPressed());

    // A fresh count for the two refused taps that follow; both have to leave it at 2.
    clicks = 2;
    button.interactable = false;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(face.LocalPosition().y, 0);
    button.interactable = true;
    // The button's own flag is true again here, so it is the group on its parent canvas that
    // refuses the tap.
    canvas.Add<CanvasGroup>().interactable = false;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, TheReleaseGoesToThePressedElementEvenUnderANewOverlay) {
    std::vector<std::string> heard;
    SceneObject& canvas = MakeCanvas();
    SceneObject& button = Box(canvas, "Button", {300, 300});
    button.Add<Recorder>().heard = &heard;
    // Writes to the same list as Button, so an event that reached Other would show in the checks.
    // Centred at x 400 and 300 wide, it spans 250 to 550, clear of Button's -150 to 150.
    SceneObject& other = Box(canvas, "Other", {300, 300}, {400, 0});
    other.Add<Recorder>().heard = &heard;

    Ui().Press(At({0, 0}));
    // Made after the press and large enough to cover the canvas. The pressed element still hears
    // the release, but no click, because the finger is now over something else.
    SceneObject& overlay = Box(MakeCanvas("Popup", CanvasSpace::Overlay, 10), "Overlay", {1080, 1920});
    Ui().Release(At({0, 0}));
    EXPECT_THAT(heard, testing::ElementsAre("Button down", "Button up"));

    // Released over another element: up to the pressed one, and no click anywhere.
    overlay.SetActive(false);
    heard.clear();
    Ui().Press(At({0, 0}));
    Ui().Move(At({400, 0}));
    Ui().Release(At({400, 0}));
    EXPECT_THAT(heard, testing::ElementsAre("Button down", "Button up"));

    // A press on the label of a button reaches the button's handler.
    heard.clear();
    // The caption has no handler of its own, so the press has to travel up to its parent.
    Element(button, "Caption", {100, 50}).Add<UiImage>();
    Ui().Press(At({0, 0}));
    Ui().Release(At({0, 0}));
    EXPECT_THAT(heard, testing::ElementsAre("Button down", "Button up", "Button click"));
}

TEST_F(UiPointerTest, AHandlerThatThrowsIsLoggedAndTheFingerGoesOn) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& broken = MakeButton(canvas, "Broken", {300, 300}, &clicks);
    // Added after the counting handler, so the count has already gone up when this one throws.
    broken.onClick.Add([] { throw std::runtime_error("the shop is closed"); });
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the shop is closed")));
    EXPECT_FALSE(broken.IsPressed());
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 2);
    // `TakeErrors` also empties the log: the second tap leaves one error, not two.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(UiPointerTest, AScrollListFollowsTheFingerTakesTheDragFromItsButtonsAndCoastsToItsEnd) {
    FrameTime::SetScale(0);
    SceneObject& canvas = MakeCanvas();
    SceneObject& viewport = Box(canvas, "Viewport", {600, 800});
    viewport.Add<Mask>();
    SceneObject& content = viewport.AddChild("Content");
    RectTransform& contentRect = content.Add<RectTransform>();
    // Anchored along the viewport's top edge and as wide as the viewport, with the pivot on that
    // edge. The content therefore grows downwards, and its local y tells directly how far it is
    // scrolled.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    ColumnLayout& column = content.Add<ColumnLayout>();
    column.fitContent = true;
    column.expandCross = true;
    int clicks = 0;
    for (int i = 0; i < 10; i++) MakeButton(content, fmt::format("Row{}", i), {600, 200}, &clicks);
    ScrollView& scroll = viewport.Add<ScrollView>();
    scroll.content = contentRect;
    // The step lays out the column: ten rows of 200 make 2000. Unscrolled, the pivot sits on the
    // top edge of the 800 high viewport, at y 400.
    Step();
    EXPECT_EQ(contentRect.Size().y, 2000);
    EXPECT_EQ(content.LocalPosition().y, 400);

    Button& first = *content.Find("Row0")->Get<Button>();
    // The press lands on Row0, which spans y 400 to 200. Moving 200 up turns it into a scroll, so
    // the row lets go and the content follows from 400 to 600.
    Drag(At({0, 300}), At({0, 500}), 10);
    EXPECT_FALSE(first.IsPressed());
    EXPECT_NEAR(content.LocalPosition().y, 600, 0.01f);
    Input::ReportRelease();
    Step();
    EXPECT_EQ(clicks, 0);

    // Dragged down past the top, the list stops at its start.
    Drag(At({0, 0}), At({0, -600}), 5);
    EXPECT_NEAR(content.LocalPosition().y, 400, 0.01f);
    Input::ReportRelease();
    Step();

    // A flick keeps it moving after the finger lets go, on unscaled time, until the end holds it.
    Drag(At({0, -300}), At({0, 100}), 4);
    Input::ReportRelease();
    Step();
    float released = content.LocalPosition().y;
    EXPECT_GT(scroll.Velocity().y, 0);
    Step(10);
    EXPECT_GT(content.LocalPosition().y, released);
    Step(600);
    // An exact comparison: the velocity has to become zero, not merely very small.
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    EXPECT_LE(content.LocalPosition().y, 1600.01f);

    // The end is the start plus what does not fit in the viewport: 400 + (2000 - 800) = 1600.
    scroll.ScrollTo(1);
    EXPECT_NEAR(content.LocalPosition().y, 1600, 0.01f);
    scroll.ScrollTo(0);
    EXPECT_NEAR(content.LocalPosition().y, 400, 0.01f);
}

TEST_F(UiPointerTest, ASliderTakesItsValueFromWhereItIsPressedAndDragged) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& bar = Box(canvas, "Volume", {1000, 100});
    SceneObject& fill = Box(bar, "Fill", {0, 0});
    fill.Get<RectTransform>()->Stretch();
    Slider& slider = bar.Add<Slider>();
    slider.fill = fill.Get<RectTransform>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    // The bar's left edge is at -500, so this is 320 of 1000 along it: 3.2 out of 10, rounded to
    // 3. The next move gives 7.9, rounded to 8, and the one to 900 lies past the right edge at 500
    // and is held at 10.
    Ui().Press(At({-500 + 320, 0}));
    EXPECT_EQ(slider.Value(), 3);
    Ui().Move(At({-500 + 790, 0}));
    Ui().Move(At({900, 0}));
    Ui().Release(At({900, 0}));
    // The release happens where the last move ended and adds no fourth value.
    EXPECT_THAT(values, testing::ElementsAre(3, 8, 10));
    // No frame is stepped in this test, so the layout has to be asked for before the fill's size
    // is read.
    Ui().Layout();
    EXPECT_EQ(fill.Get<RectTransform>()->Size().x, 1000);
    // With false the value changes without calling the listeners: the fill shrinks to 5/10 of
    // 1000, while `values` keeps its three entries.
    slider.SetValue(5, false);
    Ui().Layout();
    EXPECT_EQ(fill.Get<RectTransform>()->Size().x, 500);
    EXPECT_EQ(values.size(), 3u);
}
