/*
 * Asks the UI system which elements lie under a screen point and compares their names, topmost
 * first. The trees are built so that boxes overlap at the chosen points, and the order then shows
 * whether siblings, canvases, groups, masks or distance decided it. Several tests change one
 * property and ask again, so later checks depend on the state that earlier steps left behind.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(UiTest, HitTestReturnsEveryHitTopmostFirstBySiblingOrderAndCanvasOrder) {
    SceneObject& back = MakeCanvas("Back", CanvasSpace::Overlay, 0);
    SceneObject& front = MakeCanvas("Front", CanvasSpace::Overlay, 5);
    // Its order of 100 is the highest here, yet an overlay canvas still covers a camera one, so
    // CameraSpace comes last in each result.
    SceneObject& behind = MakeCanvas("Behind", CanvasSpace::Camera, 100);
    Box(front, "FrontPanel", {200, 200});
    SceneObject& panel = Box(back, "Panel", {400, 400});
    Box(panel, "Child", {100, 100});
    Box(back, "Sibling", {100, 100}, {150, 0});
    Box(behind, "CameraSpace", {1000, 1000});
    // The label covers the middle too, but it has no image and must be absent from the hits.
    SceneObject& label = Element(panel, "Label", {100, 100});
    label.Add<Label>("not a target");

    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 0}))), ElementsAre("FrontPanel", "Child", "Panel", "CameraSpace"));
    // Panel reaches 200 from the middle and Sibling runs from 100 to 200, while FrontPanel and
    // Child end before 150.
    EXPECT_THAT(Names(Ui().HitTestAll(At({150, 0}))), ElementsAre("Sibling", "Panel", "CameraSpace"));
    // A later sibling covers an earlier one.
    back.Find("Sibling")->SetSiblingIndex(0);
    EXPECT_THAT(Names(Ui().HitTestAll(At({150, 0}))), ElementsAre("Panel", "Sibling", "CameraSpace"));
    // The widest box ends at -500.
    EXPECT_THAT(Ui().HitTestAll(At({-530, 0})), IsEmpty());
}

TEST_F(UiTest, ANestedCanvasCanDrawAndTakeTouchesInItsOwnOrder) {
    SceneObject& low = MakeCanvas("Low", CanvasSpace::Overlay, 0);
    SceneObject& high = MakeCanvas("High", CanvasSpace::Overlay, 10);
    Box(high, "Dimmer", {1080, 1920});
    SceneObject& raised = Box(low, "Raised", {200, 200});
    Box(raised, "Inside", {50, 50});
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 0}))), ElementsAre("Dimmer", "Inside", "Raised"));

    // Inside goes along with its parent: the nested canvas lifts the whole subtree over Dimmer,
    // and giving up its own sorting puts it back.
    Canvas& nested = raised.Add<Canvas>();
    nested.overrideSorting = true;
    nested.sortOrder = 999;
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 0}))), ElementsAre("Inside", "Raised", "Dimmer"));
    nested.overrideSorting = false;
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 0}))), ElementsAre("Dimmer", "Inside", "Raised"));
}

TEST_F(UiTest, GroupsThatDoNotBlockAndMasksLetTouchesThrough) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& under = Box(canvas, "Under", {1080, 1920});
    SceneObject& toast = Box(canvas, "Toast", {600, 200});
    CanvasGroup& group = toast.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 0}))), ElementsAre("Under"));
    // The two flags differ: a group that does not block vanishes from the hits, while one that is
    // not interactable still covers what lies below and is only marked.
    group.blocksRaycasts = true;
    group.interactable = false;
    std::vector<UiHit> hits = Ui().HitTestAll(At({0, 0}));
    EXPECT_THAT(Names(hits), ElementsAre("Toast", "Under"));
    EXPECT_FALSE(hits[0].interactable);
    EXPECT_TRUE(hits[1].interactable);

    SceneObject& viewport = Box(canvas, "Viewport", {400, 400});
    viewport.Add<Mask>();
    // The row spans 250 to 350, outside the mask's 200, so it cannot be hit where it is cut off.
    // Moved to 150, it spans 100 to 200 and counts again.
    Box(viewport, "Row", {400, 100}, {0, 300});
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 300}))), ElementsAre("Under"));
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 150}))), ElementsAre("Viewport", "Under"));
    viewport.Find("Row")->Get<RectTransform>()->SetAnchoredPosition({0, 150});
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 150}))), ElementsAre("Row", "Viewport", "Under"));
    under.SetActive(false);
    EXPECT_THAT(Names(Ui().HitTestAll(At({-500, 0}))), IsEmpty());
}

TEST_F(UiTest, ScaledTurnedAndWorldSpaceElementsAreHitWhereTheyAreShown) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& popped = Box(canvas, "Popped", {200, 100});
    popped.SetLocalScale(2);
    // The box is 200 wide, so 190 from the middle is inside only at double scale, where it reaches
    // 200.
    EXPECT_THAT(Names(Ui().HitTestAll(At({190, 0}))), ElementsAre("Popped"));
    popped.SetLocalScale(1);
    popped.SetLocalEulerAngles({0, 0, 90});
    // After the quarter turn the long side stands upright: 90 is inside the reach of 100
    // vertically but outside the 50 sideways.
    EXPECT_THAT(Names(Ui().HitTestAll(At({0, 90}))), ElementsAre("Popped"));
    EXPECT_THAT(Ui().HitTestAll(At({90, 0})), IsEmpty());

    // A panel in the world, 2 by 1 metres at 5 metres in front of a camera at the origin.
    SceneObject& world = MakeCanvas("World", CanvasSpace::World);
    world.Get<RectTransform>()->sizeDelta = {200, 100};
    world.SetPosition({0, 0, 5});
    world.SetLocalScale(0.01f);
    Box(world, "Sign", {200, 100});
    // No camera exists yet, so the panel in the world cannot be hit.
    EXPECT_THAT(Names(Ui().HitTestAll({540, 960})), ElementsAre("Popped"));
    Camera& camera = Scenes::NewObject("Camera").Add<Camera>();
    // Just inside the panel's corner at (1, 0.5), and clear of Popped; 40 pixels further right is
    // past its edge.
    Vec2 corner = Vec2(camera.WorldToScreen({0.9f, 0.45f, 5}));
    EXPECT_THAT(Names(Ui().HitTestAll(corner)), ElementsAre("Sign"));
    EXPECT_THAT(Names(Ui().HitTestAll(corner + Vec2(40, 0))), IsEmpty());
    EXPECT_NEAR(Ui().ScreenCenterOf(*world.Find("Sign"))->x, 540, 0.01f);

    // Of two panels in the world, the nearer covers the farther; one behind the camera is not hit.
    SceneObject& near = MakeCanvas("Near", CanvasSpace::World);
    near.Get<RectTransform>()->sizeDelta = {100, 100};
    near.SetPosition({0, 0, 3});
    near.SetLocalScale(0.01f);
    Box(near, "NearSign", {100, 100});
    // World is switched off and on after Near was made, so the expected order has to come from
    // distance and not from which canvas was enabled last.
    world.Get<Canvas>()->SetEnabled(false);
    world.Get<Canvas>()->SetEnabled(true);
    EXPECT_THAT(Names(Ui().HitTestAll({540, 960})), ElementsAre("Popped", "NearSign", "Sign"));
    near.SetPosition({0, 0, -3});
    EXPECT_THAT(Names(Ui().HitTestAll({540, 960})), ElementsAre("Popped", "Sign"));
}
