// Draws small scenes offscreen and looks at the pixels. Needs OpenGL ES 3; without it these tests are skipped.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/exceptions.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "render_test_window.h"
#include "support/engine_test.h"

namespace {

// Draws tiny scenes into a 160 by 120 picture and checks single pixels, draw statistics and device
// copies. The fixture sets up a camera at z -10 looking along +z on a black background, and
// helpers for flat, unlit shapes whose colours come through unchanged. A test builds its scene or
// fills the overlay's draw list, calls Draw to run a frame and capture it, and compares pixels at
// points found through the camera's own projection. Statistics belong to the last frame, so they
// are read right after the Draw they are about. Several tests stop and restart the device to see
// that its copies are made again.
constexpr Color Red = Color::Hex(0xff0000), Green = Color::Hex(0x00ff00), Blue = Color::Hex(0x0000ff);

class DrawingTest : public OffscreenDrawing<EngineTest> {
protected:
    void SetUp() override {
        OffscreenDrawing::SetUp();
        if (IsSkipped()) return;
        Screen::Resize(160, 120);
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
        // Black stands for "nothing was drawn here": a culled or clipped shape is recognised by
        // it.
        camera->clearColor = Colors::Black;
        camera->fieldOfView = 40;
    }

    /// Runs a frame and reads what it drew.
    Image Draw() {
        // Step alone paints no picture; that comes with Capture. The UI test further down relies
        // on the two being separate.
        Step();
        return graphics.Capture();
    }

    static Color PixelAt(const Image& image, Vec3 screen) {
        // Screen points are from the bottom left; images from the top.
        return image.Pixel(int(screen.x), image.height - 1 - int(screen.y));
    }

    static SceneObject& At(std::string name, Vec3 position) {
        SceneObject& object = Scenes::NewObject(std::move(name));
        object.SetPosition(position);
        return object;
    }

    // Alpha is left out of the comparison. The default tolerance is about 15 steps of 255 in each
    // channel, enough for rounding but far less than the gap between the colours used here.
    static bool Near(Color a, Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }

    // Without light and fog a pixel can be compared directly with the vertex colour. It is
    // one-sided unless asked otherwise, so that wrong winding shows up as a missing shape.
    static SharedMaterial Unlit(bool doubleSided = false) {
        return Share(Material{.lit = false, .doubleSided = doubleSided, .fog = false});
    }

    /// A one-sided square facing the camera: drawn the wrong way round, it is culled and not seen at all.
    static SharedMesh FacingSquare(Color top, Color bottom) {
        Mesh quad = MeshKit::Quad({2, 2}, top);
        // The colour is set before the turn. A corner at (1, 0, -1) ends up at (1, -1, 0), so
        // negative z becomes the lower half, and the normal goes from +y to -z, towards the
        // camera.
        for (Vertex& vertex : quad.vertices)
            if (vertex.position.z < 0) vertex.color = bottom;
        // The quad faces up with its -z edge nearest; stood up, it faces -z with that edge at the bottom.
        return Share(MeshKit::Merge({{quad, MeshKit::Pose({}, {-90, 0, 0})}}));
    }

    // Set in SetUp and owned by its scene object. It stays null when the test is skipped, but then
    // no test body runs.
    Camera* camera = nullptr;
};

}  // namespace

// A mirrored camera reverses the winding of triangles on screen, and so does a scale with an odd
// number of negative axes. The renderer has to count both: with a mirror and a scale of (-1, 1, 1)
// they cancel out, while (-1, -1, 1) is merely a half turn and leaves just the mirror. Getting one
// wrong culls the square and leaves black.
TEST_F(DrawingTest, MirrorsAndNegativeScalesTogetherKeepFrontsInFront) {
    SceneObject& square = Scenes::NewObject("Square");
    square.Add<MeshRenderer>(FacingSquare(Red, Red), Unlit());
    struct Case {
        bool mirrored;
        Vec3 scale;
        bool seen;
    };
    // Mirroring a flat square through its own plane turns it to face away: that one must be culled.
    for (auto [mirrored, scale, seen] : {Case{false, {1, 1, 1}, true},
                                         {true, {1, 1, 1}, true},
                                         {false, {-1, 1, 1}, true},
                                         {true, {-1, 1, 1}, true},
                                         {true, {-1, -1, 1}, true},
                                         {false, {1, 1, -1}, false},
                                         {true, {1, 1, -1}, false}}) {
        camera->mirrored = mirrored;
        square.SetLocalScale(scale);
        Image image = Draw();
        // The square's centre is the origin under all these scales and projects to the middle of
        // the picture, mirrored or not, so one point serves for all cases.
        EXPECT_TRUE(Near(PixelAt(image, camera->WorldToScreen({0, 0, 0})), seen ? Red : Colors::Black))
            << "mirrored " << mirrored << ", scale " << scale.x << " " << scale.y << " " << scale.z;
    }
}

TEST_F(DrawingTest, TheMirrorShowsTheRightOnTheLeftWhereWorldToScreenSaysSo) {
    At("Right", {2, 0, 0}).Add<MeshRenderer>(FacingSquare(Green, Green), Unlit());
    At("Left", {-2, 0, 0}).Add<MeshRenderer>(FacingSquare(Blue, Blue), Unlit());
    for (bool mirrored : {false, true}) {
        camera->mirrored = mirrored;
        Image image = Draw();
        Vec3 right = camera->WorldToScreen({2, 0, 0});
        // 80 is the middle of the picture's 160 columns. The point at x 2 must fall to the right
        // of it unmirrored and to the left mirrored.
        EXPECT_EQ(right.x > 80, !mirrored);
        // Reading the pixel where WorldToScreen points ties the two together: if just the drawing
        // or just the projection were mirrored, the colours would be swapped.
        EXPECT_TRUE(Near(PixelAt(image, right), Green)) << "mirrored " << mirrored;
        EXPECT_TRUE(Near(PixelAt(image, camera->WorldToScreen({-2, 0, 0})), Blue)) << "mirrored " << mirrored;
    }
}

TEST_F(DrawingTest, SpritesFacingTheCameraAreNeverMirrored) {
    // Red on the picture's left, green on its right, as an emoji or a sign would be.
    Image picture(2, 1);
    picture.SetPixel(0, 0, Red);
    picture.SetPixel(1, 0, Green);
    // Nearest filtering keeps the two texels apart, with a hard border in the middle instead of a
    // blend of red and green.
    auto& sprite = Scenes::NewObject("Sign").Add<SpriteRenderer>(
        std::make_shared<Texture>(std::move(picture), TextureFilter::Nearest, true), Vec2(3));
    sprite.blend = BlendMode::Transparent;
    for (bool mirrored : {false, true}) {
        camera->mirrored = mirrored;
        Image image = Draw();
        Vec3 middle = camera->WorldToScreen({0, 0, 0});
        // Fifteen pixels to either side of the centre lie well inside the sign's halves. They are
        // fixed steps on the screen, not projected points, because the picture must not swap sides
        // with the mirror.
        EXPECT_TRUE(Near(PixelAt(image, middle - Vec3(15, 0, 0)), Red)) << "mirrored " << mirrored;
        EXPECT_TRUE(Near(PixelAt(image, middle + Vec3(15, 0, 0)), Green)) << "mirrored " << mirrored;
    }
}

TEST_F(DrawingTest, APictureFromASecondCameraShowsUprightOnTheOverlay) {
    // The second camera looks at a square whose top is red and bottom green; the picture goes on the overlay.
    constexpr int Hidden = 7;
    // The stage is both 100 m away and on a layer of its own, which the main camera leaves out.
    // Whatever of it reaches the screen has come through the render target.
    SceneObject& stage = At("Stage", {100, 0, 0});
    stage.SetLayer(Hidden);
    stage.Add<MeshRenderer>(FacingSquare(Red, Green), Unlit());
    SceneObject& eye = At("Picture camera", {100, 0, -3});
    auto& picture = eye.Add<Camera>();
    picture.layerMask = MaskOf(Hidden);
    picture.target = Texture::RenderTarget(64, 64);
    picture.mirrored = true;  // a picture is never mirrored by the main camera's mirror, but its own counts
    camera->layerMask = ~MaskOf(Hidden);

    // Overlay corners run from -1 to 1 with y upwards, while v is 0 at a picture's top. The bottom
    // corners therefore carry v 1 and the top ones v 0; swapping them would turn the picture over.
    DrawList2D& overlay = graphics.Overlay();
    overlay.vertices = {{{-1, -1, 0}, {0, 1}, Colors::White},
                        {{1, -1, 0}, {1, 1}, Colors::White},
                        {{1, 1, 0}, {1, 0}, Colors::White},
                        {{-1, 1, 0}, {0, 0}, Colors::White}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.items = {{.texture = picture.target, .firstIndex = 0, .indexCount = 6}};
    Image image = Draw();
    // Image rows count from the top, so row 40 is above the middle and row 80 below it.
    Color high = image.Pixel(80, 40), low = image.Pixel(80, 80);
    EXPECT_GT(high.r, high.g + 0.3f) << "the top of the picture is at the top";
    EXPECT_GT(low.g, low.r + 0.3f);

    // A lost context: the next device makes its own copy of the target rather than using a handle it never made.
    graphics.StopDevice();
    graphics.StartDevice();
    // Neither the scene nor the overlay is touched after the restart, so the target's new copy has
    // to be filled by drawing the second camera's view again.
    image = Draw();
    EXPECT_GT(image.Pixel(80, 40).r, image.Pixel(80, 40).g + 0.3f);
}

TEST_F(DrawingTest, AnOverlayHookDrawsASubtreeIntoItsRectangleOnly) {
    constexpr int ModelLayer = 9;
    SceneObject& model = At("Model", {50, 0, 0});
    model.AddChild("Part").Add<MeshRenderer>(FacingSquare(Red, Red), Unlit());
    // This comes after the part was added, since the part is what gets drawn and must be on the
    // layer that the model camera sees.
    model.SetLayerWithChildren(ModelLayer);
    SceneObject& eye = At("Model camera", {50, 0, -3});
    auto& modelCamera = eye.Add<Camera>();
    modelCamera.layerMask = MaskOf(ModelLayer);
    // It draws only through the hook, never on its own.
    modelCamera.SetEnabled(false);
    camera->layerMask = ~MaskOf(ModelLayer);
    // The rectangle is x, y, width and height, so it covers columns 80 to 159, the right half. The
    // hook runs while the overlay is being drawn, which is when DrawSubtree is allowed.
    graphics.Overlay().items = {{.custom = [&] { graphics.DrawSubtree(model, modelCamera, {80, 0, 80, 120}); }}};
    Image image = Draw();
    EXPECT_TRUE(Near(image.Pixel(120, 60), Red)) << "in the rectangle";
    EXPECT_TRUE(Near(image.Pixel(40, 60), Colors::Black)) << "outside it";
    // Draw has returned by now and no frame is in progress, so the same call has to throw.
    EXPECT_THROW(graphics.DrawSubtree(model, modelCamera, {0, 0, 10, 10}), InvalidOperationException)
        << "only while a frame is drawn";
}

TEST_F(DrawingTest, TheUiIsPaintedOnlyIntoPicturesThatAreDrawn) {
    SceneObject& canvas = Scenes::NewObject("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    SceneObject& panel = canvas.AddChild("Panel");
    // Anchored at the centre and far larger than the screen, the panel covers the middle pixel
    // whatever scale the canvas applies.
    panel.Add<RectTransform>().Anchor({0.5f, 0.5f}, {10000, 10000}, {0, 0});
    panel.Add<UiImage>().color = Blue;
    UiSystem::Current();
    Step();
    EXPECT_TRUE(graphics.Overlay().items.empty()) << "a frame that draws nothing paints nothing";
    EXPECT_EQ(UiSystem::Current().HitTestAll({80, 60}).size(), 1u) << "yet taps find what it shows";
    // Capture without a Step: the picture is still that of the frame already run, and the UI is
    // painted for it now.
    Image image = graphics.Capture();
    EXPECT_TRUE(Near(image.Pixel(80, 60), Blue)) << "the picture drawn shows the UI of that frame";
    panel.Get<UiImage>()->color = Red;
    // Draw runs a new frame first, so the colour changed in between must show in this picture.
    image = Draw();
    EXPECT_TRUE(Near(image.Pixel(80, 60), Red)) << "and the next one the UI of its own";
}

TEST_F(DrawingTest, TheUiGoesOverTheWorldWhoseEdgesStaySmooth) {
    // A square turned on its corner fills the middle of the picture, with slanted edges.
    SceneObject& square = At("Square", {0, 0, 0});
    square.SetLocalEulerAngles({0, 0, 30});
    square.Add<MeshRenderer>(FacingSquare(Red, Red), Unlit(true));
    DrawList2D& overlay = graphics.Overlay();
    // The strip runs from -1 to -0.5 across, which is a quarter of the width: columns 0 to 39.
    overlay.vertices = {
        {{-1, -1, 0}, {}, Blue}, {{-0.5f, -1, 0}, {}, Blue}, {{-0.5f, 1, 0}, {}, Blue}, {{-1, 1, 0}, {}, Blue}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    // With no texture named, the corners' blue is drawn as it is.
    overlay.items = {{.firstIndex = 0, .indexCount = 6}};
    Image image = Draw();
    EXPECT_TRUE(Near(image.Pixel(20, 60), Blue)) << "the UI covers the world";
    EXPECT_TRUE(Near(image.Pixel(80, 60), Red)) << "the world shows beside it";
    // Counting starts at column 40, just past the strip. Without smoothing, a red square on black
    // gives pixels that are wholly red or wholly black and the count stays at 0; partly covered
    // edge pixels have a red in between.
    int blended = 0;
    for (int y = 0; y < image.height; y++)
        for (int x = 40; x < image.width; x++)
            if (Color pixel = image.Pixel(x, y); pixel.r > 0.15f && pixel.r < 0.85f && pixel.b < 0.05f) blended++;
    EXPECT_GT(blended, 40) << "the square's slanted edges are smoothed, not stepped";
}

TEST_F(DrawingTest, OverlayItemsAreClippedAndGreyedAndTexturesFollowTheirPixels) {
    auto texture = std::make_shared<Texture>(Image(2, 2, Red), TextureFilter::Nearest);
    DrawList2D& overlay = graphics.Overlay();
    overlay.vertices = {{{-1, -1, 0}, {0, 1}, Colors::White},
                        {{1, -1, 0}, {1, 1}, Colors::White},
                        {{1, 1, 0}, {1, 0}, Colors::White},
                        {{-1, 1, 0}, {0, 0}, Colors::White}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    // The quad covers the whole screen, but the clip rectangle lets through the left 80 columns.
    overlay.items = {{.texture = texture, .firstIndex = 0, .indexCount = 6, .clip = {0, 0, 80, 120}}};
    Image image = Draw();
    EXPECT_TRUE(Near(image.Pixel(20, 60), Red));
    EXPECT_TRUE(Near(image.Pixel(140, 60), Colors::Black)) << "outside the clip rectangle";

    // The pixels are changed inside the same texture object, so the device's copy is out of date
    // and has to be sent again, although the overlay still names the same texture.
    texture->EditPixels() = Image(2, 2, Blue);
    overlay.items[0].greyscale = true;
    image = Draw();
    // Pure blue weighs 0.114 in the usual luma sum of 0.299 red, 0.587 green and 0.114 blue, so
    // all three channels come to that. The tighter tolerance of 0.03 tells it clearly from black
    // and from a plain average of a third.
    float grey = 0.114f;
    EXPECT_TRUE(Near(image.Pixel(20, 60), {grey, grey, grey, 1}, 0.03f));

    // After a lost context the picture is uploaded again.
    graphics.StopDevice();
    graphics.StartDevice();
    EXPECT_TRUE(Near(Draw().Pixel(20, 60), {grey, grey, grey, 1}, 0.03f));
}

TEST_F(DrawingTest, ARegionWrittenIntoATextureOnTheDeviceOnlyShowsBesideWhatWasThere) {
    // A coverage strip of two texels, the left one opaque: tinted red by its corners.
    Image strip = Image::Coverage(2, 1);
    strip.SetPixel(0, 0, Colors::White);
    auto texture = std::make_shared<Texture>(std::move(strip), TextureFilter::Nearest);
    // From the first upload on, the device holds the sole copy, so later changes can no longer be
    // made by sending the whole picture again.
    texture->KeepOnDeviceOnly();
    DrawList2D& overlay = graphics.Overlay();
    overlay.vertices = {
        {{-1, -1, 0}, {0, 1}, Red}, {{1, -1, 0}, {1, 1}, Red}, {{1, 1, 0}, {1, 0}, Red}, {{-1, 1, 0}, {0, 0}, Red}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.items = {{.texture = texture, .firstIndex = 0, .indexCount = 6}};
    Image image = Draw();
    // Two texels over 160 columns with nearest filtering: the left one fills columns 0 to 79 and
    // the right one, with no coverage yet, lets the black through.
    EXPECT_TRUE(Near(image.Pixel(40, 60), Red));
    EXPECT_TRUE(Near(image.Pixel(120, 60), Colors::Black));
    // The rest of the test means nothing if a copy is still in memory, because the whole texture
    // could then simply be uploaded anew.
    ASSERT_TRUE(texture->OnDeviceOnly()) << "no copy in memory once it is up";

    // One fully covered texel goes to column 1, row 0. Texel 0 is not sent along and must survive
    // from the first upload.
    texture->WriteRegion(1, 0, Image::Coverage(1, 1, 1));
    image = Draw();
    EXPECT_TRUE(Near(image.Pixel(120, 60), Red)) << "the region went up";
    EXPECT_TRUE(Near(image.Pixel(40, 60), Red)) << "and the texel beside it stayed";
    // A written region waits in this list until it is uploaded. Left there, it would be sent again
    // with later frames.
    EXPECT_TRUE(texture->PendingRegions().empty());
}

TEST_F(DrawingTest, AMipmappedTextureShowsItsTexelsCloseUpAndTheirAverageFromAfar) {
    // Red and blue texels in a checkerboard, 64 a side.
    Image checks(64, 64, Red);
    for (int y = 0; y < 64; y++)
        for (int x = (y + 1) % 2; x < 64; x += 2) checks.SetPixel(x, y, Blue);
    auto texture = std::make_shared<Texture>(std::move(checks), TextureFilter::Linear, true);
    // Four screens a side, of which the left quarter of the screen shows; and a square of four pixels a side at the
    // screen's centre.
    DrawList2D& overlay = graphics.Overlay();
    // Half the small square's size in overlay units: 0.025 each way makes 0.05 of the 2 units
    // across, which is 4 of 160 pixels, and likewise 4 of 120 upwards.
    const float across = 4.f / 160, up = 4.f / 120;
    // The big quad runs from -1 to 7, 8 units or four screens, so 64 texels spread over 640 by 480
    // pixels. The small square squeezes the same 64 texels into 4 pixels, 16 to a pixel.
    overlay.vertices = {{{-1, -1, 0}, {0, 1}, Colors::White},       {{7, -1, 0}, {1, 1}, Colors::White},
                        {{7, 7, 0}, {1, 0}, Colors::White},         {{-1, 7, 0}, {0, 0}, Colors::White},
                        {{-across, -up, 0}, {0, 1}, Colors::White}, {{across, -up, 0}, {1, 1}, Colors::White},
                        {{across, up, 0}, {1, 0}, Colors::White},   {{-across, up, 0}, {0, 0}, Colors::White}};
    overlay.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    overlay.items = {{.texture = texture, .firstIndex = 0, .indexCount = 6, .clip = {0, 0, 40, 120}},
                     {.texture = texture, .firstIndex = 6, .indexCount = 6}};
    Image image = Draw();
    // Near ignores alpha, so the sum's alpha does not matter here.
    const Color purple = (Red + Blue) * 0.5f;
    EXPECT_TRUE(Near(image.Pixel(80, 60), purple, 0.1f)) << "the smallest levels average the checks";
    // Close up, ten pixels a texel across and seven and a half up: the pixels near a texel's centre show its colour.
    bool red = false, blue = false;
    // Linear filtering blends the colours between texel centres, so the test searches the strip
    // for some pixel close to each pure colour instead of relying on one place.
    for (int y = 0; y < 120; y++)
        for (int x = 0; x < 40; x++) {
            red = red || Near(image.Pixel(x, y), Red, 0.15f);
            blue = blue || Near(image.Pixel(x, y), Blue, 0.15f);
        }
    EXPECT_TRUE(red && blue);
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunAndFogHidesTheDistance) {
    camera->Owner().SetPosition({0, 6, -8});
    camera->Owner().LookAt({0, 0, 0});
    camera->farClip = 200;
    SharedMaterial lit = Share(Material{});
    Scenes::NewObject("Ground").Add<MeshRenderer>(Share(MeshKit::Quad({400, 400}, Colors::White)), lit);
    At("Pole", {0, 1.5f, 0}).Add<MeshRenderer>(Share(MeshKit::Box({0.6f, 3, 0.6f}, Colors::White)), lit);
    // Light travelling towards -x: the shadow lies on the pole's left.
    SceneObject& sun = Scenes::NewObject("Sun");
    // Turned by -90 degrees and tilted down by 45, the light lays a shadow as long as the thing is
    // high: the 3 m pole darkens the ground from x 0 to about -3.
    sun.SetLocalEulerAngles({45, -90, 0});
    sun.Add<Sun>();
    Image image = Draw();
    // The two points are the same distance from the pole and from the camera, one in the middle of
    // the shadow and one on the sunny side. Ground and pole are white, so comparing one channel is
    // enough.
    Color shaded = PixelAt(image, camera->WorldToScreen({-1.5f, 0, 0}));
    Color sunny = PixelAt(image, camera->WorldToScreen({1.5f, 0, 0}));
    EXPECT_LT(shaded.r, sunny.r - 0.15f) << "shadow " << shaded.r << " sun " << sunny.r;

    auto& fog = Scenes::NewObject("Fog").Add<Fog>();
    fog.start = 10;
    fog.end = 30;
    fog.color = Color::Hex(0x80c0ff);
    // The camera now looks down the road of ground. The point at z 60 is about 68 m away, past the
    // fog's end at 30, and must be pure fog; the one at z 9 is about 18 m away, between start and
    // end, and keeps some of its own colour.
    camera->Owner().LookAt({0, 0, 60});
    image = Draw();
    EXPECT_TRUE(Near(PixelAt(image, camera->WorldToScreen({0, 0, 60})), *fog.color)) << "far ground is all fog";
    EXPECT_FALSE(Near(PixelAt(image, camera->WorldToScreen({0, 0, 9})), *fog.color)) << "near ground is clear";
}

TEST_F(DrawingTest, ALongShadowEndsWhereTheShadowMapDoesAndTheGroundBeyondIsInTheSun) {
    camera->Owner().SetPosition({-3, 4, -8});
    camera->Owner().LookAt({-3, 0, 12});
    camera->farClip = 200;
    SharedMaterial lit = Share(Material{});
    Scenes::NewObject("Ground").Add<MeshRenderer>(Share(MeshKit::Quad({400, 400}, Colors::White)), lit);
    // A wall along the view, far past the map's reach; the light travels towards -x and lays its shadow on its left.
    At("Wall", {0, 1.5f, 90}).Add<MeshRenderer>(Share(MeshKit::Box({0.4f, 3, 200}, Colors::White)), lit);
    // The light comes down at 45 degrees, so the 3 m wall shades the ground to about x -3. The
    // point at x -1.5 is in its shadow and the one at -4.5 in the sun.
    SceneObject& sunObject = Scenes::NewObject("Sun");
    sunObject.SetLocalEulerAngles({45, -90, 0});
    sunObject.Add<Sun>().shadowDistance = 8;
    Image image = Draw();
    Color sunny = PixelAt(image, camera->WorldToScreen({-4.5f, 0, 0}));
    Color shaded = PixelAt(image, camera->WorldToScreen({-1.5f, 0, 0}));
    // The wall runs from z -10 to 190, so this point is behind it too. It is some 33 m from the
    // camera, though, four times the shadow distance, and must be lit as if there were no wall.
    Color beyond = PixelAt(image, camera->WorldToScreen({-1.5f, 0, 25}));
    EXPECT_LT(shaded.r, sunny.r - 0.15f) << "shadow " << shaded.r << " sun " << sunny.r;
    EXPECT_TRUE(Near(beyond, sunny)) << "past the map " << beyond.r << " sun " << sunny.r;
}

TEST_F(DrawingTest, StaticSceneryCostsFewDrawsAndShotsArePictures) {
    // The boxes stand from 2 to 20 both ways, so the camera looks at the middle of the grid at 11
    // and has all of them in the picture; a box out of view could be missing from the count.
    camera->Owner().SetPosition({11, 20, -10});
    camera->Owner().LookAt({11, 0, 11});
    SharedMesh box = Share(MeshKit::Box({1, 1, 1}, Colors::White, 0.1f));
    SharedMaterial material = Share(Material{});
    for (int row = 0; row < 10; row++)
        for (int column = 0; column < 10; column++)
            At("Box", {float(column) * 2 + 2, 0, float(row) * 2 + 2}).Add<MeshRenderer>(box, material, true);
    Scenes::NewObject("Sun").SetLocalEulerAngles({50, 30, 0}).Add<Sun>();
    Draw();
    RenderStats stats = graphics.LastFrameStats();
    EXPECT_LE(stats.drawCalls, 2) << "one merged draw for the shadow map and one for the picture";
    // A hundred boxes are counted twice, once for the shadow map and once for the picture. Merging
    // must save draws without losing triangles.
    EXPECT_EQ(stats.triangles, 2 * 100 * box->TriangleCount());

    // The process number in the name keeps test runs going on side by side from overwriting each
    // other's file.
    auto file = std::filesystem::temp_directory_path() / fmt::format("fareloop-shot-{}.png", ::getpid());
    graphics.Shot(file);
    Image shot = Image::LoadPng(file);
    std::filesystem::remove(file);
    EXPECT_EQ(shot.width, 160);
    EXPECT_EQ(shot.height, 120);
    // The file read back has to agree with the picture in memory, which also shows that it is the
    // right way up and that colours survive the round trip.
    EXPECT_TRUE(Near(shot.Pixel(80, 60), graphics.Capture().Pixel(80, 60)));

    // The merged scenery is kept on the device alone: a lost context has it merged again for the next device.
    const Color before = graphics.Capture().Pixel(80, 60);
    graphics.StopDevice();
    graphics.StartDevice();
    // The renderers still hold what is needed to merge again, so both the triangle count and the
    // pixel must come out as before.
    Image again = Draw();
    EXPECT_EQ(graphics.LastFrameStats().triangles, 2 * 100 * box->TriangleCount());
    EXPECT_TRUE(Near(again.Pixel(80, 60), before));
}

TEST_F(DrawingTest, WhatWentAtTheEndOfAFrameLeavesTheDeviceAsTheNextOneBegins) {
    camera->Owner().SetPosition({0, 4, -8});
    camera->Owner().LookAt({0, 0, 0});
    SharedMaterial lit = Share(Material{});
    SceneObject& still = At("Still", {-1, 0.5f, 0});
    still.Add<MeshRenderer>(Share(MeshKit::Box({1, 1, 1}, Colors::White)), lit, true);
    SceneObject& moving = At("Moving", {1, 0.5f, 0});
    // Nothing but the renderer holds this mesh, so destroying the object lets go of its last
    // reference. Without the static flag it is uploaded by itself instead of being merged.
    moving.Add<MeshRenderer>(Share(MeshKit::Box({1, 1, 1}, Red)), lit);
    Draw();
    ASSERT_EQ(graphics.MeshesOnDevice(), 2) << "the still box's merged square and the moving box";

    // Each goes after a frame's draw; the next frame's beginning, before its starts build anything, frees its copy.
    still.Destroy();
    Draw();
    // BeginFrame is called by hand so the count can be taken right after the clean-up, before the
    // rest of a frame could upload anything.
    graphics.BeginFrame();
    EXPECT_EQ(graphics.MeshesOnDevice(), 1) << "the still box's merged square has gone";
    moving.Destroy();
    Draw();
    graphics.BeginFrame();
    EXPECT_EQ(graphics.MeshesOnDevice(), 0);
}

TEST_F(DrawingTest, ShadowsOfThingsOutOfViewStillFallIntoItAndOnlyThoseCastersAreDrawn) {
    camera->Owner().SetPosition({0, 8, -2});
    camera->Owner().LookAt({0, 0, 0});
    SharedMaterial lit = Share(Material{});
    SharedMesh ground = Share(MeshKit::Quad({400, 400}, Colors::White));
    Scenes::NewObject("Ground").Add<MeshRenderer>(ground, lit);
    // A tall pole off to the right, out of the picture; the light travels towards -x, laying its shadow across it.
    SceneObject& pole = At("Pole", {9, 6, 0});
    SharedMesh box = Share(MeshKit::Box({0.6f, 12, 0.6f}, Colors::White));
    pole.Add<MeshRenderer>(box, lit);
    // Another behind the camera, whose shadow falls nowhere near the picture.
    At("Far pole", {0, 6, -12}).Add<MeshRenderer>(box, lit);
    Scenes::NewObject("Sun").SetLocalEulerAngles({45, -90, 0}).Add<Sun>();
    Image image = Draw();
    // 8.7 is the pole's near face, 0.3 from its middle. Viewport x goes from 0 to 1 across the
    // picture, so more than 1 is off its right edge. If the pole were in view, the test would
    // prove nothing about casters out of it.
    ASSERT_GT(camera->WorldToViewport({8.7f, 0, 0}).x, 1.f) << "set-up: the pole is out of the picture";

    // The shadow is as narrow as the pole, 0.3 either side of z 0, so a point 1.5 m along z at the
    // same x is already in the sun.
    Color shaded = PixelAt(image, camera->WorldToScreen({1, 0, 0}));
    Color sunny = PixelAt(image, camera->WorldToScreen({1, 0, 1.5f}));
    EXPECT_LT(shaded.r, sunny.r - 0.15f) << "shadow " << shaded.r << " sun " << sunny.r;
    EXPECT_EQ(graphics.LastFrameStats().shadowTriangles, ground->TriangleCount() + box->TriangleCount())
        << "the ground and the pole, not the far pole";
    EXPECT_EQ(graphics.LastFrameStats().shadowDrawCalls, 1) << "small moving casters go into the map together";
}

TEST_F(DrawingTest, AMovingCasterWithAShadowMeshThrowsItsShadowFromThatMeshAlone) {
    camera->Owner().SetPosition({0, 8, -2});
    camera->Owner().LookAt({0, 0, 0});
    SharedMaterial lit = Share(Material{});
    SharedMesh ground = Share(MeshKit::Quad({400, 400}, Colors::White));
    Scenes::NewObject("Ground").Add<MeshRenderer>(ground, lit, true);
    // A round pole of many sides, whose shadow is thrown by a plain box of its size.
    SharedMesh round = Share(MeshKit::Cylinder(0.3f, 12, Colors::White, 48));
    // The box is centred on its origin, so it is raised by 6 to stand on the ground from 0 to 12,
    // like the pole.
    SharedMesh box = Share(
        MeshKit::Merge({{MeshKit::Box({0.6f, 12, 0.6f}, Colors::White), glm::translate(Mat4(1), Vec3(0, 6, 0))}}));
    auto& pole = At("Pole", {9, 0, 0}).Add<MeshRenderer>(round, lit);
    pole.shadowMesh = box;
    Scenes::NewObject("Sun").SetLocalEulerAngles({45, -90, 0}).Add<Sun>();
    // The first frame draws the still ground into the shadow map. The second can keep that, so its
    // count holds just the moving pole.
    Draw();
    Image image = Draw();
    EXPECT_EQ(graphics.LastFrameStats().shadowTriangles, box->TriangleCount()) << "the ground's map is kept";
    Color shaded = PixelAt(image, camera->WorldToScreen({1, 0, 0}));
    Color sunny = PixelAt(image, camera->WorldToScreen({1, 0, 1.5f}));
    EXPECT_LT(shaded.r, sunny.r - 0.15f) << "shadow " << shaded.r << " sun " << sunny.r;

    // In view, the pole itself is drawn whole.
    pole.Owner().SetPosition({0, 0, 2});
    Draw();
    const RenderStats stats = graphics.LastFrameStats();
    EXPECT_EQ(stats.shadowTriangles, box->TriangleCount());
    // The total includes the shadow map's triangles, so they are taken off first. It is "at least"
    // because the ground is in the picture too.
    EXPECT_GE(stats.triangles - stats.shadowTriangles, round->TriangleCount());
}

TEST_F(DrawingTest, StillScenerysShadowsAreDrawnAgainOnlyOnceTheViewHasMovedOrTheSceneryChanged) {
    camera->Owner().SetPosition({0, 8, -2});
    camera->Owner().LookAt({0, 0, 0});
    SharedMaterial lit = Share(Material{});
    SharedMesh ground = Share(MeshKit::Quad({400, 400}, Colors::White));
    Scenes::NewObject("Ground").Add<MeshRenderer>(ground, lit, true);
    SharedMesh box = Share(MeshKit::Box({0.6f, 12, 0.6f}, Colors::White));
    At("Pole", {9, 6, 0}).Add<MeshRenderer>(box, lit, true);
    Scenes::NewObject("Sun").SetLocalEulerAngles({45, -90, 0}).Add<Sun>();
    auto shadowed = [&](const Image& image) {
        Color shaded = PixelAt(image, camera->WorldToScreen({1, 0, 0}));
        Color sunny = PixelAt(image, camera->WorldToScreen({1, 0, 1.5f}));
        return shaded.r < sunny.r - 0.15f;
    };
    // The cases run in order on one scene, and each starts from what the one before left behind,
    // so they cannot be reordered freely. A case that leaves shadowSeen false is simply not
    // checked for the shadow, since the view may not show it.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawnAgain;
        bool shadowSeen = false;
    };
    // The place is captured by value because the returned function is called long after moveTo has
    // returned; the camera is reached by reference.
    const auto moveTo = [&](Vec3 where) { return [&, where] { camera->Owner().SetPosition(where); }; };
    const Case cases[] = {
        {"the first frame", [] {}, true, true},
        {"a still view", [] {}, false, true},
        {"a step of half a metre", moveTo({0, 8, -1.5f}), false},
        {"a step of ten metres", moveTo({0, 8, 8.5f}), true},
        {"and back", moveTo({0, 8, -2}), true, true},
        {"a turn",
         [&] {
             camera->Owner().LookAt({3, 0, 2});
         },
         true},
        {"scenery added where no shadow of the map falls",
         [&] {
             At("Box", {-20, 0, 20}).Add<MeshRenderer>(box, lit, true);
         },
         false},
        {"scenery added in view",
         [&] {
             At("Box", {3, 0, 2}).Add<MeshRenderer>(box, lit, true);
         },
         true},
    };
    for (const Case& each : cases) {
        each.change();
        Image image = Draw();
        // Everything in this scene is static, so zero triangles means the kept map was used again
        // and any other number that some of it was redrawn.
        const int drawn = graphics.LastFrameStats().shadowTriangles;
        EXPECT_EQ(drawn > 0, each.drawnAgain) << each.what << ": " << drawn << " shadow triangles";
        // Asked for in the still view as well, so a frame that draws nothing into the map must
        // still show the shadow from the kept one.
        EXPECT_TRUE(!each.shadowSeen || shadowed(image)) << each.what << ": the pole's shadow is there";
    }
}

TEST_F(DrawingTest, AMovingViewsStillSceneryShadowsAreRedrawnAFewTrianglesAFrameAndNeverGoMissing) {
    camera->Owner().SetPosition({0, 8, -20});
    camera->Owner().LookAt({0, 0, 10});
    SharedMaterial lit = Share(Material{});
    Scenes::NewObject("Ground").Add<MeshRenderer>(Share(MeshKit::Quad({400, 400}, Colors::White)), lit, true);
    SharedMesh pole = Share(MeshKit::Box({0.6f, 12, 0.6f}, Colors::White));
    At("Pole", {9, 6, 0}).Add<MeshRenderer>(pole, lit, true);
    // Four heavy patches of rubble, each merged on its own, each more than half a frame's share.
    Mesh rubble;
    // Rows of 14 boxes at 0.3 spacing: box 13 ends row 0, box 14 starts row 1, and the last row
    // holds just four. Each box is 0.3 high and raised by half that to rest on the ground.
    for (int i = 0; i < 200; i++) {
        const int row = i / 14, column = i % 14;
        MeshKit::Append(rubble, {MeshKit::Box({0.2f, 0.3f, 0.2f}, Colors::White),
                                 glm::translate(Mat4(1), Vec3(float(column) * 0.3f, 0.15f, float(row) * 0.3f))});
    }
    SharedMesh patch = Share(std::move(rubble));
    for (Vec3 where : {Vec3{-8, 0, -8}, Vec3{6, 0, -8}, Vec3{-8, 0, 4}, Vec3{6, 0, 4}})
        At("Rubble", where).Add<MeshRenderer>(patch, lit, true);
    Scenes::NewObject("Sun").SetLocalEulerAngles({45, -90, 0}).Add<Sun>();
    // Two patches together exceed one frame's share, so the four of them cannot be redrawn within
    // a single frame. If the share were raised past that, the test would no longer show the work
    // being spread out.
    ASSERT_GT(patch->TriangleCount() * 2, Graphics::ShadowRedrawTriangles) << "set-up";

    Draw();
    const int everything = graphics.LastFrameStats().shadowTriangles;
    EXPECT_GT(everything, 4 * patch->TriangleCount()) << "the first frame draws it all at once";
    int redrawn = 0;
    // Twelve steps of half a metre take the camera from z -20 to -14. None of them is a big jump,
    // so the map may lag behind the view and be renewed bit by bit.
    for (int step = 1; step <= 12; step++) {
        camera->Owner().SetPosition({0, 8, -20 + 0.5f * float(step)});
        Image image = Draw();
        const int drawn = graphics.LastFrameStats().shadowTriangles;
        redrawn += drawn;
        // The limit holds even in the middle of a patch: one that does not fit into what remains
        // of the share is drawn in part and continued later.
        EXPECT_LE(drawn, Graphics::ShadowRedrawTriangles) << "step " << step << ": a frame's share, cut within a run";
        Color shaded = PixelAt(image, camera->WorldToScreen({1, 0, 0}));
        Color sunny = PixelAt(image, camera->WorldToScreen({1, 0, 1.5f}));
        // Checked at every step because a half-finished map must not be the one in use; the shadow
        // would vanish for some frames.
        EXPECT_LT(shaded.r, sunny.r - 0.15f) << "step " << step << ": the pole's shadow is there";
    }
    // The shares are added up over all steps. Less than the first frame's total would mean that
    // the redraw stalled before going once through the scenery.
    EXPECT_GE(redrawn, everything) << "six metres on, the map has been drawn again";

    // From z -14 to -4 is a jump of 10 m, and the kept map no longer suits the new view. The limit
    // per frame gives way here, as a missing shadow would be worse than one slow frame.
    camera->Owner().SetPosition({0, 8, -4});
    Draw();
    EXPECT_GE(graphics.LastFrameStats().shadowTriangles, 4 * patch->TriangleCount())
        << "a view that jumps cannot wait: its map is drawn at once";
}

TEST_F(DrawingTest, APictureDrawnInPartsKeepsEveryPartWhileItWaits) {
    constexpr int Hidden = 7;
    SharedTexture picture = Texture::RenderTarget(64, 64);
    // Makes a coloured square and a camera 3 m in front of it that fills half of the shared
    // target. Both squares are on the same layer, so they are kept 100 m apart for neither camera
    // to see the other's.
    auto part = [&](const char* name, float x, Color color, float left) -> Camera& {
        SceneObject& stage = At(name, {x, 0, 0});
        stage.SetLayer(Hidden);
        stage.Add<MeshRenderer>(FacingSquare(color, color), Unlit());
        Camera& eye = At(name, {x, 0, -3}).Add<Camera>();
        eye.layerMask = MaskOf(Hidden);
        eye.target = picture;
        // The viewport is given in fractions of the target: starting at `left`, half as wide and
        // as high as the whole.
        eye.viewport = {left, 0, 0.5f, 1};
        return eye;
    };
    Camera& left = part("Left", 100, Red, 0);
    Camera& right = part("Right", 200, Green, 0.5f);
    camera->layerMask = ~MaskOf(Hidden);
    DrawList2D& overlay = graphics.Overlay();
    overlay.vertices = {{{-1, -1, 0}, {0, 1}, Colors::White},
                        {{1, -1, 0}, {1, 1}, Colors::White},
                        {{1, 1, 0}, {1, 0}, Colors::White},
                        {{-1, 1, 0}, {0, 0}, Colors::White}};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.items = {{.texture = picture, .firstIndex = 0, .indexCount = 6}};

    // The left half is drawn, then the picture waits long enough for its samples to be let go.
    right.SetEnabled(false);
    Draw();
    left.SetEnabled(false);
    // Frames are drawn with both part cameras off, so nothing writes to the target while it waits.
    for (int frame = 0; frame < 300; frame++) graphics.DrawFrame();
    right.SetEnabled(true);
    // Just the right camera draws now. It must neither clear the left half nor start from a target
    // whose earlier contents were lost.
    Image image = Draw();
    // The target is stretched over the screen, so columns 0 to 79 show its left half and 80 to 159
    // its right.
    EXPECT_TRUE(Near(image.Pixel(40, 60), Red)) << "the part drawn long ago is still there";
    EXPECT_TRUE(Near(image.Pixel(120, 60), Green));
}
