// The screens' widget kit: sizes a finger can hit, buttons that sink, the pop and the shrink, fills that slide.
#include "content/widgets/counter_pill.h"
#include "content/widgets/icons.h"
#include "content/widgets/panel.h"
#include "content/widgets/pop.h"
#include "content/widgets/progress_bar.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace {

// Fixture for screen-space tests: a 540 by 960 pixel screen with one canvas object, on which each
// test builds its own widgets.
class WidgetsTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>();
    }

    /// Where the face's middle is on screen, in pixels.
    static float FaceHeight(const ::Button& button) {
        // Screen y grows upwards, so a face that sinks gives a smaller value. The face is an
        // object of its own, apart from the button's.
        return UiSystem::Current().ScreenCenterOf(button.face->Owner()).value().y;
    }

    SceneObject& canvas = Scenes::NewObject("Screen");
};

}  // namespace

// Builds one button of each listed kind on a panel and measures it after a frame has run. Only the
// width is also held to the requested size, as a button may grow to suit its words but not come
// out narrower than asked.
TEST_F(WidgetsTest, ButtonsAreNeverSmallerThanAFingerAndTheirWordsFit) {
    SceneObject& panel = widgets::Panel(canvas, "Panel", {.size = {900, 1200}});
    struct Case {
        widgets::ButtonKind kind;
        const char* text;
        Vec2 size;
    };
    for (auto [kind, text, size] : {Case{widgets::ButtonKind::Go, "CONTINUE", {560, 180}},
                                    {widgets::ButtonKind::Ad, "GET x3", {300, 90}},
                                    {widgets::ButtonKind::Decline, "No, thanks", {200, 60}},
                                    {widgets::ButtonKind::Neutral, "OK", {100, 100}}}) {
        ::Button& button = widgets::Button(panel, text, {.kind = kind, .text = text, .size = size});
        Step();
        Vec2 shown = button.Owner().Get<RectTransform>()->Size();
        EXPECT_GE(shown.x, widgets::MinTouchSize) << text;
        EXPECT_GE(shown.y, widgets::MinTouchSize) << text;
        EXPECT_GE(shown.x, size.x) << text;
        ::Label& label = widgets::LabelOf(button);
        // The layout is asked for at the label's own rectangle, so overflow is judged against the
        // room the words really have inside the button.
        const TextLayout& layout = label.LayoutFor(label.Owner().Get<RectTransform>()->Size());
        EXPECT_FALSE(layout.overflows) << text << " is not clipped";
        // Text may be laid out smaller than its style to fit, but half the Body size is the floor
        // for all the kinds here.
        EXPECT_GE(layout.size, widgets::SizeOf(widgets::TextStyle::Body) * 0.5f) << text << " stays readable";
        // The button goes, and a frame runs, before the next case is built in the same place on
        // the panel.
        button.Owner().Destroy();
        Step();
    }
}

TEST_F(WidgetsTest, AThickButtonSinksWhilePressedAndClicksOnRelease) {
    ::Button& go = widgets::Button(canvas, "Next", {.kind = widgets::ButtonKind::Go, .text = "NEXT"});
    int clicks = 0;
    go.onClick.Add(go, [&] { clicks++; });
    Step();
    // The edge is the image on the button's own object and the face is the image on a second
    // object, which is why the two can differ in colour and in height.
    auto& edge = *go.Owner().Get<UiImage>().Get();
    auto& face = *go.face->Owner().Get<UiImage>().Get();
    EXPECT_LT(edge.color.g, face.color.g - 0.1f) << "the lower edge is darker than the face";
    EXPECT_GT(face.color.g, face.color.r + 0.2f) << "going on is green";

    // Taken from the button's own object before the press, so it serves both as the point to touch
    // and as the mark the raised face is compared with.
    Vec2 middle = UiSystem::Current().ScreenCenterOf(go.Owner()).value();
    float up = FaceHeight(go);
    EXPECT_GT(up, middle.y) << "the face sits above the edge";
    // 960 pixels show 1920 canvas units, which is 0.5 pixels a unit, so the face moves on screen
    // by half of SinkDepth.
    float pixelsPerUnit = 960.f / 1920;
    // Input is only reported here; the button reacts in the frame that follows, so a Step comes
    // before each check.
    Input::ReportPress(middle);
    Step();
    EXPECT_TRUE(go.IsPressed());
    EXPECT_NEAR(up - FaceHeight(go), widgets::SinkDepth * pixelsPerUnit, 0.5f);
    Input::ReportRelease();
    Step();
    EXPECT_NEAR(FaceHeight(go), up, 0.5f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AnAdButtonShowsThePlaySignAndADeclineIsOnlyGreyWordsThatStillTakeTheFinger) {
    // Sprites are kept in a static registry. Emptying it first means that a play sign found below
    // was put there by building this button.
    TextSprites::Clear();
    ::Button& ad = widgets::Button(canvas, "Ad", {.kind = widgets::ButtonKind::Ad, .text = "x3", .position = {0, 300}});
    EXPECT_NE(TextSprites::Find("play"), nullptr) << "the play sign is known to texts";
    EXPECT_THAT(widgets::LabelOf(ad).Text(), testing::HasSubstr("<sprite name=\"play\">"));
    EXPECT_GT(ad.face->Owner().Get<UiImage>()->color.r, 0.9f) << "orange";

    ::Button& no = widgets::Button(canvas, "No",
                                   {.kind = widgets::ButtonKind::Decline, .text = "No, thanks", .position = {0, -300}});
    Step();
    // The image is still present with an alpha of 0, and the hit test below shows that being
    // invisible does not stop it from taking touches.
    EXPECT_EQ(no.Owner().Get<UiImage>()->color.a, 0) << "no plate";
    ::Label& words = widgets::LabelOf(no);
    EXPECT_EQ(words.outlineWidth, 0);
    EXPECT_NEAR(words.color.r, words.color.b, 0.1f) << "grey";
    Vec2 middle = UiSystem::Current().ScreenCenterOf(no.Owner()).value();
    // 90 pixels is 180 canvas units at this scale, far enough to the right to miss the words.
    std::vector<UiHit> hits = UiSystem::Current().HitTestAll(middle + Vec2(90, 0));
    // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
    // hit.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object.Get(), &no.Owner()) << "beside the words is still the button";
}

TEST_F(WidgetsTest, ThePopAndTheShrinkTakeAQuarterSecondOvershootingAndRunWhileTheGameIsPaused) {
    SceneObject& panel = widgets::Panel(canvas, "Panel");
    // With a scale of 0 game time stands still, so the animations can only move if they run on
    // unscaled time.
    FrameTime::SetScale(0);
    widgets::Pop(panel);
    // Pop sets the scale to 0 at once, before a frame has run, so the panel does not flash at full
    // size.
    EXPECT_EQ(panel.LocalScale().x, 0);
    float most = 0;
    // Fifteen frames of 1/60 s make 0.25 s. The largest scale is noted after each one because the
    // overshoot comes and goes in between.
    for (int frame = 0; frame < 15; frame++) {
        Step();
        most = std::max(most, panel.LocalScale().x);
    }
    EXPECT_GT(most, 1.02f) << "out-back swings past full size";
    EXPECT_EQ(panel.LocalScale(), Vec3(1)) << "and lands on it after 0.25 s";

    widgets::Shrink(panel);
    // Reset so that the pop's overshoot is not counted. A value above 1 must now come from the
    // shrink itself.
    most = 0;
    for (int frame = 0; frame < 15; frame++) {
        Step();
        most = std::max(most, panel.LocalScale().x);
    }
    EXPECT_GT(most, 1.0f) << "in-back draws back first";
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    // The scale belongs to FrameTime and not to this fixture, so it is put back to 1.
    FrameTime::SetScale(1);
}

TEST_F(WidgetsTest, ProgressFillsSlideOutByWhatIsLeftAndTheCounterKeepsItsDigitsEven) {
    // A fill keeps its full width and is slid left by the missing share: at 0.25 it stands at
    // -0.75 of its width.
    widgets::ProgressBarParts bar = widgets::ProgressBar(canvas, "Bar", {.size = {760, 64}, .value = 0.25f});
    Step();
    float width = bar.topFill->Size().x;
    EXPECT_NEAR(bar.topFill->AnchoredPosition().x, -0.75f * width, 1e-3f);
    EXPECT_NEAR(bar.bottomFill->AnchoredPosition().x, -0.75f * width, 1e-3f);
    // Each pair is a value and the expected offset in widths, which is the value held to 0..1,
    // less 1. So 1.5 gives 0 as 1 does, and -2 gives -1 as 0 does.
    for (auto [value, at] : {std::pair{1.f, 0.f}, {0.f, -1.f}, {1.5f, 0.f}, {-2.f, -1.f}}) {
        widgets::PlaceFill(*bar.topFill, value);
        EXPECT_NEAR(bar.topFill->AnchoredPosition().x, at * width, 1e-3f) << value;
    }

    widgets::Counter counter = widgets::CashCounter(canvas, "Cash", {.value = "120"});
    Step();
    EXPECT_EQ(counter.count->Text(), "120");
    // Tabular digits are all equally wide, so the number does not jitter as it counts.
    EXPECT_TRUE(counter.count->settings.tabularDigits);
    EXPECT_GT(counter.count->outlineWidth, 0) << "white over the street wears an outline";
    Vec2 pill = counter.pill->Get<RectTransform>()->Size();
    EXPECT_GE(pill.y, widgets::MinTouchSize);
}
