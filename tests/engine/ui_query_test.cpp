/*
 * Checks what the UI answers when asked about the screen: which texts can be read, which element
 * goes by a name or a label, how large a text is, and where canvas, screen and world points lie in
 * each other's terms. The tests build small canvases with the shared fixture and compare the
 * answers with positions worked out by hand.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

using testing::ElementsAre;

namespace {

// Keeps the order of the input, so a comparison of the strings also checks the drawing order.
std::vector<std::string> Texts(const std::vector<VisibleText>& texts) {
    std::vector<std::string> all;
    for (const VisibleText& text : texts) all.push_back(text.text);
    return all;
}

}  // namespace

TEST_F(UiTest, VisibleTextsAreTheOnesAPlayerCanReadInDrawingOrder) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& top = MakeCanvas("Top", CanvasSpace::Overlay, 3);
    // Created before the other labels but expected last, since its canvas is drawn at order 3.
    Element(top, "Toast", {600, 100}).Add<Label>("No AD available");
    // The tags are not part of the visible text: this one reads "1,250".
    Element(canvas, "Cash", {300, 100}).Add<Label>("<color=#FFD700>1,250</color><sprite=coin>");
    Element(canvas, "Inactive", {300, 100}).Add<Label>("gone").Owner().SetActive(false);
    Element(canvas, "Faded", {300, 100}).Add<Label>("faded").Owner().Add<CanvasGroup>().alpha = 0;
    Element(canvas, "Clear", {300, 100}).Add<Label>("clear").color.a = 0;
    Element(canvas, "Away", {300, 100}, {2000, 0}).Add<Label>("off screen");
    Element(canvas, "Empty", {300, 100}).Add<Label>("");
    SceneObject& viewport = Element(canvas, "Viewport", {300, 300}, {0, -500});
    viewport.Add<Mask>();
    // Only the mask hides this one. It spans -450 to -350 in a viewport that ends at -150, yet at
    // -950 to -850 on the canvas it would still be on screen.
    Element(viewport, "Below", {300, 100}, {0, -400}).Add<Label>("scrolled away");
    Element(viewport, "Shown", {300, 100}).Add<Label>("Level 12");

    std::vector<VisibleText> texts = Ui().VisibleTexts();
    EXPECT_THAT(Texts(texts), ElementsAre("1,250", "Level 12", "No AD available"));
    // A 300 by 100 box in the middle of 1080 by 1920 pixels: (1080 - 300) / 2 = 390 and (1920 -
    // 100) / 2 = 910.
    EXPECT_EQ(texts[0].bounds, (PixelRect{390, 910, 300, 100}));
    EXPECT_EQ(texts[0].object->Name(), "Cash");
}

TEST_F(UiTest, ALabelKnowsTheSizeItsTextTakes) {
    SceneObject& canvas = MakeCanvas();
    Label& toast = Element(canvas, "Toast", {10, 10}).Add<Label>("No AD available");
    toast.outlineWidth = 3;
    Vec2 oneLine = toast.PreferredSize(2000);
    // Seven tenths of the full width is too narrow for one line and makes the text break into two.
    Vec2 wrapped = toast.PreferredSize(oneLine.x * 0.7f);
    EXPECT_GT(oneLine.x, 200);
    EXPECT_LT(wrapped.x, oneLine.x * 0.7f + 6);
    // The outline adds 3 on either side, 6 in all, once for the whole text and not per line. Hence
    // it is taken off before doubling and added back after.
    EXPECT_NEAR(wrapped.y, 2 * (oneLine.y - 6) + 6, 1);
}

TEST_F(UiTest, ElementsAreFoundByNameOrLabelAndTappedInTheirMiddle) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& button = Box(canvas, "NextButton", {400, 150}, {0, -600});
    Element(button, "Text", {400, 150}).Add<Label>("NEXT");
    int clicks = 0;
    button.Add<Button>().onClick.Add([&] { clicks++; });
    // Shares the name but is inactive, so the lookup has to pass it over.
    Box(canvas, "NextButton", {100, 100}, {400, 0}).SetActive(false);

    Ref<SceneObject> byName = Ui().FindVisible("NextButton");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName.Get(), &button);
    Ref<SceneObject> byLabel = Ui().FindVisible("NEXT");
    ASSERT_TRUE(byLabel);
    // A lookup by label gives the object that holds the text, not the button around it. The two
    // have the same centre here, so a tap there still clicks the button.
    EXPECT_EQ(byLabel->Name(), "Text");
    EXPECT_FALSE(Ui().FindVisible("Missing"));

    Vec2 middle = *Ui().ScreenCenterOf(*byLabel);
    EXPECT_EQ(middle, At({0, -600}));
    Ui().Press(middle);
    Ui().Release(middle);
    EXPECT_EQ(clicks, 1);

    // Covered or hidden elements are still found; the tap then meets what covers them, as a finger would.
    button.Add<CanvasGroup>().alpha = 0;
    EXPECT_FALSE(Ui().FindVisible("NEXT"));
}

TEST_F(UiTest, CanvasScreenAndUiCameraPointsConvertBothWays) {
    Screen::Resize(2000, 960);
    // The portrait view is 720 pixels wide in the middle of the window, half a pixel to a canvas unit.
    EXPECT_EQ(Ui().CanvasToScreen({0, 0}), Vec2(1000, 480));
    // 1000 + 720 / 2 = 1360 and 480 - 960 / 2 = 0, so screen y counts upwards from the bottom
    // edge.
    EXPECT_EQ(Ui().CanvasToScreen({720, -960}), Vec2(1360, 0));
    EXPECT_EQ(Ui().ScreenToCanvas({640, 960}), Vec2(-720, 960));
    // Half the height, 480 pixels, is 5 world units, which gives the 96 pixels per unit used next.
    // The depth of -5 there does not shift the point.
    EXPECT_EQ(Ui().ScreenToWorld({1000, 960}), Vec3(0, 5, 0));
    EXPECT_EQ(Ui().WorldToScreen({1.5f, -2.5f, -5}), Vec2(1000 + 1.5f * 96, 480 - 2.5f * 96));

    SceneObject& canvas = MakeCanvas();
    SceneObject& cashImage = Box(canvas, "CashImage", {100, 100}, {-600, 900});
    // Brings the element's world position up to date before it is read.
    Ui().Layout();
    // Coins fly to an element's world position and land on it.
    EXPECT_EQ(Ui().WorldToScreen(cashImage.Position()), Ui().CanvasToScreen({-600, 900}));

    // A bill on the road starts its flight where the world camera shows it.
    EXPECT_FALSE(Ui().FromWorldCamera({0, 0, 10}));
    // Until this camera exists there is no view to start from, so the call before it gives no
    // point.
    Camera& camera = Scenes::NewObject("Camera").Add<Camera>();
    Vec2 shown = Vec2(camera.WorldToScreen({1, 2, 10}));
    std::optional<Vec3> start = Ui().FromWorldCamera({1, 2, 10});
    ASSERT_TRUE(start);
    EXPECT_NEAR(Ui().WorldToScreen(*start).x, shown.x, 1e-3f);
    EXPECT_NEAR(Ui().WorldToScreen(*start).y, shown.y, 1e-3f);
    // Opposite the point above, behind the camera, where nothing can be shown.
    EXPECT_FALSE(Ui().FromWorldCamera({0, 0, -10}));
}
