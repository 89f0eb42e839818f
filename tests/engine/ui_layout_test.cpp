/*
 * Checks where layout puts elements: how a window maps to a canvas, how anchors and stretching
 * place a rectangle, and how rows, columns and grids arrange their children. Most tests change the
 * tree, call Layout() and then read positions, since sizes and places are settled in that pass.
 * Local positions refer to the pivot, measured from the middle of the parent in these trees, so
 * edges are found by adding a corner of the element's rectangle.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "ui_fixture.h"

// Tall windows keep the width of 1080 and gain height; wider ones gain width only up to 1440.
// Beyond that the viewport is centred: at 2000 by 960 the scale is 960 / 1920 = 0.5, the canvas
// takes 1440 * 0.5 = 720 pixels, and (2000 - 720) / 2 = 640 stay free on either side.
TEST(CanvasFit, KeepsThePortraitCanvasWholeFromTallToWideWindows) {
    struct Case {
        int width, height;
        PixelRect viewport;
        float pixelsPerUnit;
        Vec2 size;
    };
    for (const Case& c :
         {Case{1080, 1920, {0, 0, 1080, 1920}, 1, {1080, 1920}}, Case{540, 960, {0, 0, 540, 960}, 0.5f, {1080, 1920}},
          Case{1080, 2520, {0, 0, 1080, 2520}, 1, {1080, 2520}}, Case{1440, 1920, {0, 0, 1440, 1920}, 1, {1440, 1920}},
          Case{2000, 960, {640, 0, 720, 960}, 0.5f, {1440, 1920}}}) {
        CanvasFit fit = CanvasFit::Of(c.width, c.height);
        EXPECT_EQ(fit.viewport, c.viewport) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.pixelsPerUnit, c.pixelsPerUnit) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.size.x, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.size.y, c.size.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(UiTest, AnchorsPivotAndStretchPlaceElementsInTheirParent) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Element(canvas, "Panel", {600, 400}, {100, 0});
    // Top right corner of the panel, pivot at its own top right, 10 units in.
    SceneObject& badge = panel.AddChild("Badge");
    RectTransform& badgeRect = badge.Add<RectTransform>();
    badgeRect.Anchor({1, 1}, {50, 50}, {-10, -10});
    badgeRect.pivot = {1, 1};
    SceneObject& fill = panel.AddChild("Fill");
    // The first pair is the inset from the lower left and the second from the upper right: 600 -
    // 20 - 40 = 540 wide and 400 - 30 - 50 = 320 high.
    fill.Add<RectTransform>().Stretch({20, 30}, {40, 50});
    Ui().Layout();

    EXPECT_EQ(panel.Get<RectTransform>()->Rect(), (UiRect{{-300, -200}, {300, 200}}));
    EXPECT_EQ(Vec2(panel.LocalPosition()), Vec2(100, 0));
    // The panel's corner is at (300, 200), and 10 inwards from it is the badge's pivot. With the
    // pivot at the badge's own top right, its rectangle runs from -50 to 0.
    EXPECT_EQ(Vec2(badge.LocalPosition()), Vec2(290, 190));
    EXPECT_EQ(badgeRect.Rect(), (UiRect{{-50, -50}, {0, 0}}));
    RectTransform& fillRect = *fill.Get<RectTransform>();
    EXPECT_EQ(fillRect.Size(), Vec2(540, 320));
    EXPECT_EQ(Vec2(fill.LocalPosition()) + fillRect.Rect().min, Vec2(-280, -170));

    // The screen canvas puts the middle of the screen at the UI camera's origin, 10 units high.
    EXPECT_NEAR(canvas.LocalScale().x, 10.f / 1920, 1e-6f);
    Vec3 badgeCorner = badge.Position();
    // The panel stands 100 right of the middle and the badge 290 further, hence 390 units.
    EXPECT_NEAR(badgeCorner.x, 390 * 10.f / 1920, 1e-4f);
    EXPECT_EQ(Ui().WorldToScreen(badge.Position()), At({390, 190}));
}

TEST_F(UiTest, AMovedObjectKeepsItsNewPlaceThroughLayout) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& coin = Element(canvas, "Coin", {80, 80}, {0, 0});
    Ui().Layout();
    // A tween flies the coin in the UI camera's world; layout then keeps it there.
    coin.SetPosition(Ui().ScreenToWorld(At({200, -300})));
    Ui().Layout();
    EXPECT_NEAR(coin.Get<RectTransform>()->AnchoredPosition().x, 200, 0.01f);
    EXPECT_NEAR(coin.Get<RectTransform>()->AnchoredPosition().y, -300, 0.01f);
    coin.Get<RectTransform>()->SetAnchoredPosition({-50, 0});
    // Setting the anchored position moves the object at once; no Layout() runs in between.
    EXPECT_EQ(Vec2(coin.LocalPosition()), Vec2(-50, 0));

    // A coin of a burst starts where it was put, whatever its anchors; one given an anchored position goes there.
    SceneObject& burst = canvas.AddChild("Burst");
    burst.Add<RectTransform>().Anchor({0.5f, 1}, {80, 80});
    // Its anchor is the top edge, at 960, yet the place set here has to survive the layout.
    burst.SetPosition(Ui().ScreenToWorld(At({100, 100})));
    SceneObject& placed = canvas.AddChild("Placed", {100, 100, 0});
    // The explicit offset wins over the position given at creation: 40 below the top edge at 960
    // is 920.
    placed.Add<RectTransform>().Anchor({0.5f, 1}, {80, 80}, {0, -40});
    Ui().Layout();
    EXPECT_NEAR(burst.LocalPosition().x, 100, 0.01f);
    EXPECT_NEAR(burst.LocalPosition().y, 100, 0.01f);
    EXPECT_EQ(Vec2(placed.LocalPosition()), Vec2(0, 920));
}

TEST_F(UiTest, RowsAndColumnsPlaceActiveChildrenInOrderAndCanFitTheirContent) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = Element(canvas, "Row", {1000, 200});
    RowLayout& layout = row.Add<RowLayout>();
    layout.padding = {10, 0, 10, 0};
    layout.spacing = {20, 0};
    layout.mainAlign = LayoutAlign::Center;
    Element(row, "A", {100, 50});
    Element(row, "B", {200, 80});
    Element(row, "Hidden", {300, 80}).SetActive(false);
    Element(row, "C", {100, 50});
    Ui().Layout();
    // Left edge of a child measured from the row's middle, whatever the child's pivot.
    auto left = [&](const char* name) {
        SceneObject& child = *row.Find(name);
        return child.LocalPosition().x + child.Get<RectTransform>()->Rect().min.x;
    };
    // 440 units of children in a row of 980 inside the padding: centred, they start at -220.
    EXPECT_FLOAT_EQ(left("A"), -220);
    // A's 100 and the spacing of 20 put B at -100, and B's 200 with another 20 put C at 120. The
    // inactive child takes up neither width nor spacing.
    EXPECT_FLOAT_EQ(left("B"), -100);
    EXPECT_FLOAT_EQ(left("C"), 120);
    EXPECT_FLOAT_EQ(row.Find("B")->LocalPosition().y, 0);

    SceneObject& column = Element(canvas, "Column", {400, 10});
    ColumnLayout& stack = column.Add<ColumnLayout>();
    stack.spacing = {0, 10};
    stack.padding = {0, 5, 0, 5};
    stack.fitContent = true;
    stack.expandCross = true;
    Element(column, "First", {50, 100});
    Element(column, "Second", {50, 60});
    Ui().Layout();
    // The given height of 10 is replaced by 5 + 100 + 10 + 60 + 5.
    EXPECT_FLOAT_EQ(column.Get<RectTransform>()->Size().y, 180);
    SceneObject& first = *column.Find("First");
    // The child asked for 50; expandCross widens it to the column's 400.
    EXPECT_FLOAT_EQ(first.Get<RectTransform>()->Size().x, 400);
    // The column's top is at 180 / 2 = 90, less the padding of 5.
    EXPECT_FLOAT_EQ(first.LocalPosition().y + first.Get<RectTransform>()->Rect().max.y, 85);
}

TEST_F(UiTest, AGridFillsRowsFromTheTopLeftAndGrowsWithItsCells) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& grid = Element(canvas, "Grid", {1000, 100});
    GridLayout& layout = grid.Add<GridLayout>();
    layout.cellSize = {300, 200};
    layout.spacing = {20, 20};
    layout.fitContent = true;
    layout.centered = false;
    for (int i = 0; i < 7; i++) Element(grid, fmt::format("Cell{}", i), {10, 10});
    Ui().Layout();
    // Three columns need 3 * 300 + 2 * 20 = 940, and a fourth would need 1260. Seven cells
    // therefore take three rows.
    EXPECT_EQ(layout.ColumnsIn(1000), 3);
    EXPECT_FLOAT_EQ(grid.Get<RectTransform>()->Size().y, 3 * 200 + 2 * 20);
    auto topLeft = [&](int i) {
        SceneObject& cell = *grid.Find(fmt::format("Cell{}", i));
        return Vec2(cell.LocalPosition()) +
               Vec2(cell.Get<RectTransform>()->Rect().min.x, cell.Get<RectTransform>()->Rect().max.y);
    };
    // The grid has grown to 640, so its top is at 320. Cell 4 is the second in the second row:
    // -500 + 320 = -180 and 320 - 220 = 100. The cells' own size of 10 plays no part.
    EXPECT_EQ(topLeft(0), Vec2(-500, 320));
    EXPECT_EQ(topLeft(4), Vec2(-180, 100));
    EXPECT_EQ(topLeft(6), Vec2(-500, -120));
}

TEST_F(UiTest, ALayoutKeepsUpWithEveryChangeToTheTreesItLaysOut) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = Element(canvas, "Row", {1000, 200});
    RowLayout& layout = row.Add<RowLayout>();
    Element(row, "A", {100, 50});
    Element(row, "B", {200, 50});
    Ui().Layout();
    auto left = [&](const char* name) {
        SceneObject& child = *canvas.FindDescendant(name);
        return child.LocalPosition().x + child.Get<RectTransform>()->Rect().min.x;
    };
    ASSERT_FLOAT_EQ(left("B"), -400);

    // Each change, then where B's left edge is laid out in its parent; the row starts at -500.
    struct Case {
        const char* change;
        std::function<void()> make;
        float left;
    };
    // Set by the first case and used by the next two. The cases build on one another, so they have
    // to run in the order of the table.
    SceneObject* added = nullptr;
    for (const Case& c : std::initializer_list<Case>{
             {"an element joins before it",
              [&] {
                  (added = &Element(row, "C", {50, 50}))->SetSiblingIndex(0);
              },
              -350},
             {"that element is switched off", [&] { added->SetActive(false); }, -400},
             {"and on again", [&] { added->SetActive(true); }, -350},
             {"the row's layout is disabled, and then padded",
              [&] {
                  // While the layout is off the new padding must not move anything, so B stays
                  // behind C and A at -500 + 50 + 100.
                  layout.SetEnabled(false);
                  layout.padding = {40, 0, 0, 0};
              },
              -350},
             {"it is enabled without the padding and A is destroyed",
              [&] {
                  layout.SetEnabled(true);
                  layout.padding = Vec4(0);
                  // The step comes before the next layout, so that A is really gone by then; only
                  // C's 50 is left in front of B.
                  row.Find("A")->Destroy();
                  Step();
              },
              -450},
             {"B moves under a new element",
              [&] {
                  // B is out of the row's hands and follows its own anchor. Side's left edge is at
                  // -50, the pivot lies 100 to the right of it at 50, and half of B's 200 back
                  // from there gives -50. Side's own offset does not count, as the value is
                  // relative to the parent.
                  SceneObject& side = Element(canvas, "Side", {100, 100}, {-490, 0});
                  row.Find("B")->SetParent(side, Keep::LocalPose);
                  canvas.FindDescendant("B")->Get<RectTransform>()->Anchor({0, 0.5f}, {200, 50}, {100, 0});
              },
              -50},
         }) {
        c.make();
        Ui().Layout();
        EXPECT_FLOAT_EQ(left("B"), c.left) << c.change;
    }
    // An element with no rectangle at first is laid out once it gets one.
    SceneObject& late = row.AddChild("Late");
    // This pass runs while the child has no rectangle, so the one added next has to be noticed as
    // a change of the row. Only C is ahead of it, which gives -500 + 50.
    Ui().Layout();
    late.Add<RectTransform>().Anchor({0.5f, 0.5f}, {100, 50});
    Ui().Layout();
    EXPECT_FLOAT_EQ(left("Late"), -450);
}
