/*
 * Checks the camera's mapping between world and screen, its viewport in pixels, and how the main
 * camera and the drawing order are chosen. Each test runs on a screen of 540 by 960, so the centre
 * is at 270, 480.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override { Screen::Resize(540, 960); }

    // The scene object owns the camera, so the reference holds only until that object is
    // destroyed.
    Camera& AddCamera(std::string name, Vec3 position, Vec3 lookAt) {
        SceneObject& object = Scenes::NewObject(std::move(name));
        object.SetPosition(position);
        object.LookAt(lookAt);
        return object.Add<Camera>();
    }
};

}  // namespace

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAndTheMirrorFlipsOnlyLeftAndRight) {
    Camera& camera = AddCamera("Camera", {0, 12, -10}, {0, 0, 8});
    const Vec3 points[] = {{3, 0, 5}, {-6, 1, 20}, {0.5f, 2, 0}};
    for (Projection projection : {Projection::Perspective, Projection::Orthographic}) {
        camera.projection = projection;
        for (Vec3 point : points) {
            camera.mirrored = false;
            Vec3 plain = camera.WorldToScreen(point);
            camera.mirrored = true;
            Vec3 mirrored = camera.WorldToScreen(point);
            // Mirroring reflects x about the middle of the screen: a point at 300 moves to 240,
            // with height and depth unchanged.
            EXPECT_NEAR(mirrored.x, 540 - plain.x, 1e-2f);
            EXPECT_NEAR(mirrored.y, plain.y, 1e-2f);
            EXPECT_NEAR(mirrored.z, plain.z, 1e-4f);
            // A right-hand point shows on the right, and on the left in the mirror.
            EXPECT_EQ(plain.x > 270, point.x > 0);
            for (bool mirror : {false, true}) {
                camera.mirrored = mirror;
                // Only x and y go back in. The depth is dropped, so the point can be anywhere
                // along the ray.
                Ray ray = camera.ScreenToRay(Vec2(camera.WorldToScreen(point)));
                Vec3 toPoint = point - ray.origin;
                float along = glm::dot(toPoint, ray.direction);
                // Taking away the part along the ray leaves the point's offset from it, which must
                // vanish. This needs a direction of unit length.
                EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 1e-3f) << "mirrored " << mirror;
                // The distance above is also zero for a point behind the origin, so the sign is
                // checked separately.
                EXPECT_GT(along, 0);
            }
        }
    }
}

TEST_F(CameraTest, DepthIsTheDistanceInFrontAndNegativeBehind) {
    Camera& camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    EXPECT_NEAR(camera.WorldToScreen({0, 0, 7}).z, 7, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreen({0, 0, -2}).z, -2, 1e-4f);
    Vec3 centre = camera.WorldToScreen({0, 0, 7});
    EXPECT_NEAR(centre.x, 270, 1e-2f);
    EXPECT_NEAR(centre.y, 480, 1e-2f);
}

TEST_F(CameraTest, ViewportAndTargetSetThePixels) {
    Camera& camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    // The viewport is given in fractions of the screen: half of 540 by half of 960 is 270 by 480,
    // starting at x = 270. Its centre is then at 270 + 135 = 405.
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelViewport(), (PixelRect{270, 0, 270, 480}));
    EXPECT_NEAR(camera.WorldToScreen({0, 0, 5}).x, 405, 1e-2f);
    camera.viewport = {};
    // With a target set, the pixels and the aspect come from the texture and not from the screen:
    // 256 / 128 = 2.
    camera.target = Texture::RenderTarget(256, 128);
    EXPECT_EQ(camera.PixelViewport(), (PixelRect{0, 0, 256, 128}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstOnTheScreen) {
    EXPECT_FALSE(Camera::Main());
    Camera& picture = AddCamera("Picture", {0, 0, 0}, {0, 0, 1});
    picture.target = Texture::RenderTarget(64, 64);
    // By depth alone this camera would come first, so the check below shows that its target rules
    // it out.
    picture.depth = -5;
    EXPECT_FALSE(Camera::Main()) << "a camera drawing into a texture is not the main one";
    Camera& overlay = AddCamera("Overlay", {0, 0, 0}, {0, 0, 1});
    overlay.depth = 3;
    Camera& world = AddCamera("World", {0, 0, 0}, {0, 0, 1});
    world.depth = 1;
    EXPECT_EQ(Camera::Main().Get(), &world);
    // The tag outweighs depth: the overlay at 3 now wins over the world camera at 1.
    overlay.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main().Get(), &overlay);
    overlay.Owner().Destroy();
    // The choice is checked after a step, by which time the destroyed overlay must be gone from it
    // and from the drawing order.
    Step();
    EXPECT_EQ(Camera::Main().Get(), &world);

    std::vector<Camera*> order = Graphics::Current().DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front(), &picture) << "pictures are drawn before the screen that may show them";
}
