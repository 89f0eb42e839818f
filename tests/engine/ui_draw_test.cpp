/*
 * Builds small UI trees and checks the draw list that comes out of them: triangles, colours,
 * clips, textures and how elements are grouped into draws. A test places elements through the
 * fixture, calls Draw() and follows an item's index range into the shared index and vertex arrays.
 * The helpers turn such a range into an area or a run of vertices. Many checks count on six
 * indices to a quad, and on quads coming in the order in which they are drawn.
 */
#include "engine/render/camera.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/generated_textures.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_model.h"
#include "ui_fixture.h"

namespace {

// Adds up half the absolute cross product of two edges for each triangle, so winding does not
// matter, but overlapping triangles count twice. A 400 by 400 quad gives 80000 + 80000 = 160000.
// The index count has to be a multiple of three.
float Area(const DrawList2D& list, const Draw2DItem& item) {
    float area = 0;
    for (std::uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; i += 3) {
        Vec2 a = Vec2(list.vertices[list.indices[i]].position), b = Vec2(list.vertices[list.indices[i + 1]].position),
             c = Vec2(list.vertices[list.indices[i + 2]].position);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

float TotalArea(const DrawList2D& list) {
    float area = 0;
    for (const Draw2DItem& item : list.items) area += Area(list, item);
    return area;
}

// Gives one entry per index, not per distinct vertex, so quad n starts at entry 6n and its shared
// corners repeat. The pointers lead into the list's own vertices and are good only as long as
// those stay in place.
std::vector<const Vertex2D*> VerticesOf(const DrawList2D& list, const Draw2DItem& item) {
    std::vector<const Vertex2D*> vertices;
    for (std::uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; i++)
        vertices.push_back(&list.vertices[list.indices[i]]);
    return vertices;
}

}  // namespace

TEST_F(UiTest, FilledImagesShowTheirShareOfTheRectangle) {
    SceneObject& canvas = MakeCanvas();
    UiImage& bar = *Box(canvas, "Bar", {400, 400}).Get<UiImage>();
    struct Case {
        ImageFill fill;
        float amount;
        bool fromEnd;
    };
    for (Case c : {Case{ImageFill::None, 0.3f, false}, Case{ImageFill::Horizontal, 0.3f, false},
                   Case{ImageFill::Horizontal, 0.3f, true}, Case{ImageFill::Vertical, 0.75f, false},
                   Case{ImageFill::Vertical, 0, false}, Case{ImageFill::Radial, 0.125f, false},
                   Case{ImageFill::Radial, 0.625f, false}, Case{ImageFill::Radial, 0.875f, true},
                   Case{ImageFill::Radial, 1, false}}) {
        bar.fill = c.fill;
        bar.fillAmount = c.amount;
        bar.fillFromEnd = c.fromEnd;
        // Without a fill mode the amount is ignored: 0.3 still has to cover all 160000 square
        // pixels, while Radial at 0.125 covers 20000.
        float share = c.fill == ImageFill::None ? 1 : c.amount;
        EXPECT_NEAR(TotalArea(Ui().Draw()), share * 400 * 400, 1) << int(c.fill) << " " << c.amount;
    }
    // Filling from the left keeps the left end; from the end, the right.
    bar.fill = ImageFill::Horizontal;
    // The bar is 400 wide around pixel 540, so it spans 340 to 740, and a quarter of it is 100
    // wide.
    bar.fillAmount = 0.25f;
    for (bool fromEnd : {false, true}) {
        bar.fillFromEnd = fromEnd;
        const DrawList2D& list = Ui().Draw();
        float low = 1e9f, high = -1e9f;
        for (const Vertex2D* vertex : VerticesOf(list, list.items[0])) {
            low = std::min(low, vertex->position.x);
            high = std::max(high, vertex->position.x);
        }
        EXPECT_EQ(low, fromEnd ? 640 : 340);
        EXPECT_EQ(high, fromEnd ? 740 : 440);
    }
}

TEST_F(UiTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    SceneObject& canvas = MakeCanvas();
    UiImage& frame = *Box(canvas, "Frame", {400, 200}).Get<UiImage>();
    frame.texture = std::make_shared<Texture>(Image(64, 64, Colors::White));
    // Borders of 16 texels at scale 2 are 32 pixels wide, which puts the inner columns at 32 and
    // 400 - 32 = 368.
    frame.slice = Vec4(16);
    frame.sliceScale = 2;
    auto columns = [&] {
        const DrawList2D& list = Ui().Draw();
        // The set sorts the columns and merges vertices that share one; this needs their x values
        // to be exactly equal. Subtracting 340 makes them relative to the left edge of the 400
        // wide frame.
        std::set<float> xs;
        for (const Vertex2D* vertex : VerticesOf(list, list.items[0])) xs.insert(vertex->position.x - 340);
        return std::vector<float>(xs.begin(), xs.end());
    };
    EXPECT_THAT(columns(), testing::ElementsAre(0, 32, 368, 400));
    const DrawList2D& list = Ui().Draw();
    // Nine patches of two triangles each.
    EXPECT_EQ(list.items[0].indexCount, 9u * 6);
    // The start value would fail the check if no vertex lay on the inner column. There u has to be
    // 16 / 64 = 0.25: scaling the border on screen leaves its texels alone.
    float u = 1;
    for (const Vertex2D* vertex : VerticesOf(list, list.items[0]))
        if (vertex->position.x == 340 + 32) u = vertex->uv.x;
    EXPECT_FLOAT_EQ(u, 0.25f);
    // Two borders of 32 do not fit into 40, so each shrinks to 20 and the middle column has no
    // width left.
    frame.Owner().Get<RectTransform>()->sizeDelta = {40, 200};
    Vec2 left = *Ui().ScreenCenterOf(frame.Owner()) - Vec2(20, 0);
    std::vector<float> narrow = columns();
    // columns() still subtracts the old left edge of 340. The frame now starts at 540 - 20 = 520,
    // so adding 340 - 520 turns 180, 200, 220 into 0, 20, 40.
    for (float& x : narrow) x += 340 - left.x;
    EXPECT_THAT(narrow, testing::ElementsAre(0, 20, 40));
}

TEST_F(UiTest, DrawingFollowsTheTreeAndCarriesGroupOpacityMasksAndGreyedControls) {
    SceneObject& back = MakeCanvas("Back");
    SceneObject& front = MakeCanvas("Front", CanvasSpace::Overlay, 1);
    Box(front, "OnTop", {100, 100}).Get<UiImage>()->color = Color::Hex(0x00FF00);
    Box(back, "Panel", {800, 800}).Get<UiImage>()->color = Color::Hex(0xFF0000);
    SceneObject& faded = Box(back, "Faded", {100, 100});
    // Group and image alpha multiply: 0.5 * 0.5 gives the 0.25 expected below.
    faded.Add<CanvasGroup>().alpha = 0.5f;
    faded.Get<UiImage>()->color = Colors::White.WithAlpha(0.5f);
    SceneObject& viewport = Box(back, "Viewport", {200, 200}, {300, 0});
    viewport.Add<Mask>();
    Box(viewport, "Clipped", {400, 100});
    SceneObject& disabled = Box(back, "Disabled", {100, 100}, {0, -300});
    disabled.Get<UiImage>()->color = Color::Hex(0x2BB673);
    disabled.Add<Button>().interactable = false;
    Box(disabled, "Face", {100, 100});
    Box(back, "Hidden", {100, 100}).SetActive(false);

    const DrawList2D& list = Ui().Draw();
    // Untextured neighbours with the same state share a draw; the mask and the grey start new ones.
    ASSERT_EQ(list.items.size(), 4u);
    const Draw2DItem &plain = list.items[0], &clipped = list.items[1], &grey = list.items[2], &top = list.items[3];
    // Panel, Faded and Viewport, two triangles each. The mask's own image is still in this
    // unclipped draw; its clip starts with the child. Hidden adds nothing.
    EXPECT_EQ(plain.indexCount, 3u * 2 * 3);
    EXPECT_EQ(plain.clip, PixelRect{});
    EXPECT_EQ(VerticesOf(list, plain)[0]->color, Color::Hex(0xFF0000));
    // Entry 6 is the first vertex of the second quad, Faded.
    EXPECT_FLOAT_EQ(VerticesOf(list, plain)[6]->color.a, 0.25f);
    // The viewport is 200 square around (840, 960), so its lower corner is (740, 860). The 400
    // wide child is cut by this rectangle and not by a change to its vertices.
    EXPECT_EQ(clipped.clip, (PixelRect{740, 860, 200, 200}));
    EXPECT_TRUE(grey.greyscale);
    // The disabled button's image and its child Face: greying reaches down the tree.
    EXPECT_EQ(grey.indexCount, 2u * 6);
    // The image's colour has three unequal channels, so equal ones here show that the vertex
    // colour itself was turned grey.
    Color greyed = VerticesOf(list, grey)[0]->color;
    EXPECT_FLOAT_EQ(greyed.r, greyed.g);
    EXPECT_FLOAT_EQ(greyed.g, greyed.b);
    EXPECT_FALSE(top.greyscale);
    EXPECT_EQ(VerticesOf(list, top)[0]->color, Color::Hex(0x00FF00));
    EXPECT_EQ(top.transform, glm::ortho(0.f, 1080.f, 0.f, 1920.f, -1.f, 1.f));

    // At zero alpha the whole back canvas drops out of the list, and only the quad of the front
    // one is left.
    back.Add<CanvasGroup>().alpha = 0;
    EXPECT_EQ(Ui().Draw().items.size(), 1u);
}

TEST_F(UiTest, TextIsDrawnPixelForPixelAtEveryWindowSize) {
    float heights[2];
    // The first window is half the reference size and the second matches it, so the same label has
    // to come out twice as tall in pixels.
    for (int scale : {1, 2}) {
        Screen::Resize(540 * scale, 960 * scale);
        SceneObject& canvas = MakeCanvas(fmt::format("Canvas{}", scale));
        // The fractional offset matters: without it the glyphs could land on whole pixels with no
        // rounding at all.
        Label& label = Element(canvas, "Title", {800, 200}, {0.3f, 0.4f}).Add<Label>("Hello");
        label.settings.size = 64;
        const DrawList2D& list = Ui().Draw();
        ASSERT_EQ(list.items.size(), 1u);
        const Draw2DItem& item = list.items[0];
        ASSERT_TRUE(item.texture);
        EXPECT_EQ(item.indexCount, 5u * 6);
        float tallest = 0;
        // One quad for each letter of "Hello". Its indices 0 and 2 are opposite corners, the low
        // and the high one.
        for (std::uint32_t quad = 0; quad < 5; quad++) {
            const Vertex2D& low = list.vertices[list.indices[item.firstIndex + quad * 6]];
            const Vertex2D& high = list.vertices[list.indices[item.firstIndex + quad * 6 + 2]];
            // Whole pixels, one texel to a pixel.
            EXPECT_FLOAT_EQ(low.position.x, std::round(low.position.x));
            EXPECT_FLOAT_EQ(low.position.y, std::round(low.position.y));
            // The texture's width serves for both axes, so the height check takes the page to be
            // square.
            Vec2 texels = glm::abs(high.uv - low.uv) * float(item.texture->Width());
            Vec2 pixels = Vec2(high.position - low.position);
            EXPECT_NEAR(pixels.x, texels.x, 0.01f);
            EXPECT_NEAR(pixels.y, texels.y, 0.01f);
            tallest = std::max(tallest, pixels.y);
        }
        heights[scale - 1] = tallest;
        // Switched off so that the next pass finds only its own label in the list; otherwise the
        // check for one item would fail.
        canvas.SetActive(false);
    }
    // Both heights are whole pixels, so doubling the smaller one can be off by a little.
    EXPECT_NEAR(heights[1], 2 * heights[0], 2);
}

TEST_F(UiTest, HugeTextIsDrawnFromBitmapsOfBoundedSize) {
    SceneObject& canvas = MakeCanvas();
    Element(canvas, "Huge", {800, 200}).Add<Label>("<size=3000>W</size>");
    const DrawList2D& list = Ui().Draw();
    ASSERT_EQ(list.items.size(), 1u);
    std::vector<const Vertex2D*> vertices = VerticesOf(list, list.items[0]);
    ASSERT_EQ(vertices.size(), 6u);
    // Entries 0 and 2 are opposite corners of the single glyph. It covers more than 1500 pixels
    // with at most 400 texels, so the bitmap is stretched rather than made at full size.
    float shown = vertices[2]->position.y - vertices[0]->position.y;
    float texels = std::abs(vertices[2]->uv.y - vertices[0]->uv.y) * float(list.items[0].texture->Height());
    EXPECT_GT(shown, 1500);
    EXPECT_LE(texels, 400);
}

TEST_F(UiTest, OutlinesGoUnderTheGlyphsAndEmojiKeepTheirColours) {
    SceneObject& canvas = MakeCanvas();
    Label& label = Element(canvas, "Label", {800, 200}).Add<Label>("Hi \xF0\x9F\x98\x80");
    label.color = Color::Hex(0xFFEE00);
    label.outlineWidth = 4;
    label.outlineColor = Color::Hex(0x202020);
    const DrawList2D& list = Ui().Draw();
    // The letters' coverage and the face's colours lie on pages of their own: a draw each.
    ASSERT_EQ(list.items.size(), 2u);
    std::vector<const Vertex2D*> vertices = VerticesOf(list, list.items[0]);
    // Two outlined letters, then the two letters; then the face.
    ASSERT_EQ(vertices.size(), 4u * 6);
    // Entries 0 to 11 are the two outline quads and 12 to 23 the two letters, so the outlines are
    // painted first and lie underneath.
    EXPECT_EQ(vertices[0]->color, Color::Hex(0x202020));
    EXPECT_EQ(vertices[12]->color, Color::Hex(0xFFEE00));
    std::vector<const Vertex2D*> face = VerticesOf(list, list.items[1]);
    ASSERT_EQ(face.size(), 6u);
    // White leaves the emoji's own colours as they are; the label's yellow would tint them.
    EXPECT_EQ(face[0]->color, Colors::White);
    EXPECT_NE(list.items[0].texture, list.items[1].texture);
    float outlineWidth = vertices[2]->position.x - vertices[0]->position.x;
    float glyphWidth = vertices[14]->position.x - vertices[12]->position.x;
    // An outline of 4 sticks out on both sides, which makes its quad about 8 wider than the
    // letter's.
    EXPECT_NEAR(outlineWidth, glyphWidth + 8, 2);
}

TEST_F(UiTest, RoundedPanelsAreCutFromAGeneratedShapeOverTheirSoftShadow) {
    // Reads the alpha of a texel counted from the shape's own top left corner. The shape may sit
    // anywhere in a shared texture, so its corner is first turned from uv into texels.
    auto alphaAt = [](const SlicedTexture& shape, int x, int y) {
        const Image& pixels = shape.texture->Pixels();
        Vec2 corner = shape.uvTopLeft * Vec2(pixels.width, pixels.height);
        return pixels.Pixel(int(corner.x) + x, int(corner.y) + y).a;
    };
    SlicedTexture sharp = GeneratedTextures::RoundedRect(20);
    // The rounding leaves the corner empty, while the centre and the middle of the top edge are
    // solid.
    EXPECT_EQ(alphaAt(sharp, 0, 0), 0);
    EXPECT_EQ(alphaAt(sharp, sharp.size / 2, sharp.size / 2), 1);
    EXPECT_EQ(alphaAt(sharp, sharp.size / 2, 0), 1);
    SlicedTexture soft = GeneratedTextures::RoundedRect(20, 10);
    // With softness the middle of an edge is empty as well, where the sharp shape is solid: the
    // shape fades out towards its border.
    EXPECT_EQ(alphaAt(soft, 0, soft.size / 2), 0);
    EXPECT_EQ(alphaAt(soft, soft.size / 2, soft.size / 2), 1);
    // A shape too large for the atlas gets a texture of its own.
    SlicedTexture huge = GeneratedTextures::RoundedRect(900);
    EXPECT_EQ(huge.texture->Width(), huge.size);
    EXPECT_EQ(alphaAt(huge, huge.size / 2, huge.size / 2), 1);

    SceneObject& canvas = MakeCanvas();
    UiImage& panel = *Box(canvas, "Panel", {600, 400}).Get<UiImage>();
    panel.cornerRadius = 40;
    panel.shadowColor = Colors::Black.WithAlpha(0.3f);
    panel.shadowOffset = {0, -16};
    panel.shadowSoftness = 30;
    Element(canvas, "Title", {600, 100}).Add<Label>("Garage");
    const DrawList2D& list = Ui().Draw();
    // Shadow, panel and text share the atlas: one draw, the shadow first.
    ASSERT_EQ(list.items.size(), 1u);
    std::vector<const Vertex2D*> vertices = VerticesOf(list, list.items[0]);
    // Shadow and panel are nine patches each, 54 entries apiece, and the title's glyphs come after
    // them.
    ASSERT_GT(vertices.size(), 2u * 9 * 6);
    float shadowBottom = 1e9f, panelBottom = 1e9f;
    for (std::size_t i = 0; i < 9 * 6; i++) shadowBottom = std::min(shadowBottom, vertices[i]->position.y);
    for (std::size_t i = 9 * 6; i < 2 * 9 * 6; i++) panelBottom = std::min(panelBottom, vertices[i]->position.y);
    // The panel is 400 high around pixel 960, so its bottom is at 760. The shadow is moved down by
    // 16 and spreads 30 further, to 714.
    EXPECT_NEAR(panelBottom, 760, 0.01f);
    EXPECT_NEAR(shadowBottom, 760 - 16 - 30, 0.01f);
    EXPECT_FLOAT_EQ(vertices[0]->color.a, 0.3f);
    EXPECT_FLOAT_EQ(vertices[9 * 6]->color.a, 1);
}

TEST_F(UiTest, AModelIsDrawnBetweenTheElementsAroundIt) {
    SceneObject& canvas = MakeCanvas();
    Box(canvas, "Backdrop", {600, 600});
    SceneObject& turntable = Element(canvas, "Turntable", {400, 300}, {0, 100});
    UiModel& model = turntable.Add<UiModel>();
    SceneObject& car = Scenes::NewObject("Car");
    model.model = car;
    model.camera = car.AddChild("Camera").Add<Camera>();
    Box(canvas, "Price", {200, 100});
    const DrawList2D& list = Ui().Draw();
    // The model's custom item stands between the two boxes, so they cannot be merged into one
    // draw.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_FALSE(list.items[0].custom);
    EXPECT_TRUE(list.items[1].custom);
    EXPECT_FALSE(list.items[2].custom);
    // 400 by 300 around the pixel (540, 1060), given by its lower corner.
    EXPECT_EQ(model.ShownRect(), (PixelRect{340, 910, 400, 300}));
}
