/*
 * Places objects before real cameras, steps whole frames and checks what the renderers report and
 * what their objects hear. The fixture sets up one camera above and behind the origin, looking
 * along +z, so an object at z 10 is in view and one at z -40 is behind it. Moves and camera
 * changes take effect at the next Step, so most checks follow one.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

/// Writes down what its object hears.
struct Watcher : Component {
    // Kept in order and with repeats, so a message sent twice or out of turn fails the comparison.
    std::vector<std::string> heard;
    void OnBecameVisible() override { heard.push_back("visible"); }
    void OnBecameInvisible() override { heard.push_back("invisible"); }
};

class VisibilityTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetPosition({0, 10, -10});
        eye.LookAt({0, 0, 10});
        camera = &eye.Add<Camera>();
        // Puts scenery hundreds of units away out of view.
        camera->farClip = 100;
    }

    SceneObject& AddBox(std::string name, Vec3 position, const SharedMaterial& material = plain,
                        bool isStatic = false) {
        SceneObject& object = Scenes::NewObject(std::move(name));
        object.SetPosition(position);
        object.Add<MeshRenderer>(box, material, isStatic);
        return object;
    }

    SharedMesh box = Share(MeshKit::Box({1, 1, 1}, Colors::White));
    // Static because AddBox uses it as a default argument, which cannot name an ordinary member of
    // the class.
    inline static const SharedMaterial plain = Share(Material{});
    // Owned by the scene object that SetUp makes.
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(VisibilityTest, ObjectsHearWhenTheyComeIntoViewAndLeaveIt) {
    SceneObject& car = AddBox("Car", {0, 0, 10});
    Watcher& watcher = car.Add<Watcher>();
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible"));
    Step(3);
    EXPECT_EQ(watcher.heard.size(), 1u) << "nothing more while it stays in view";

    car.SetPosition({0, 0, -40});
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible"));
    EXPECT_FALSE(car.Get<MeshRenderer>()->IsVisible());

    car.SetPosition({0, 0, 10});
    Step();
    // No Step follows: the message has to arrive from the switch itself.
    car.Get<MeshRenderer>()->SetEnabled(false);
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible", "visible", "invisible"))
        << "switching the renderer off takes it out of every view at once";
}

TEST_F(VisibilityTest, ACameraSeesOnlyTheLayersOfItsMaskAndAnyCameraCounts) {
    constexpr int Hidden = 5;
    SceneObject& thing = AddBox("Thing", {0, 0, 10});
    thing.SetLayer(Hidden);
    Watcher& watcher = thing.Add<Watcher>();
    // Clears only the bit of layer 5, so the thing is straight ahead of the main camera and still
    // unseen.
    camera->layerMask = AllLayers & ~MaskOf(Hidden);
    Step();
    EXPECT_TRUE(watcher.heard.empty());

    // A second camera, somewhere else, that does draw the layer.
    SceneObject& eye = Scenes::NewObject("Picture camera");
    eye.SetPosition({0, 0, 0});
    Camera& picture = eye.Add<Camera>();
    picture.layerMask = MaskOf(Hidden);
    picture.target = Texture::RenderTarget(64, 64);
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible"));
    // Unlike switching off a renderer, this is heard at the next frame, when no camera is left
    // that draws the layer.
    eye.SetActive(false);
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible"));

    // Moved while no camera draws its layer, it is seen where it went once one does again.
    thing.SetPosition({0, 0, -30});
    Step();
    eye.SetActive(true);
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible")) << "behind the picture camera now";
    thing.SetPosition({0, 0, 10});
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible", "visible"));
}

TEST_F(VisibilityTest, StaticSceneryIsMergedPerMaterialAndPlace) {
    SharedMaterial brick = Share(Material{.color = Color::Hex(0xb5523b)});
    for (int row = 0; row < 4; row++)
        for (int column = 0; column < 5; column++) AddBox("Wall", {float(column), 0, float(row)}, brick, true);
    for (int i = 0; i < 10; i++) AddBox("Kerb", {float(i), 0, 5}, plain, true);
    AddBox("Car", {0, 0, 0});
    Graphics& graphics = Graphics::Current();
    // Twenty brick walls make one batch and ten kerbs the other. The car shares the kerbs'
    // material but is not static, so it stays out.
    EXPECT_EQ(graphics.StaticBatchCount(), 2);

    // Far away scenery goes into a draw of its own, so it can be left out when it is out of view.
    SceneObject& far = AddBox("Far wall", {500, 0, 500}, brick, true);
    EXPECT_EQ(graphics.StaticBatchCount(), 3);
    far.Destroy();
    Step();
    EXPECT_EQ(graphics.StaticBatchCount(), 2);
}

TEST_F(VisibilityTest, ARendererIsSeenWhereItsParentMovesItAndWhereANewMeshLies) {
    SceneObject& car = Scenes::NewObject("Car");
    car.SetPosition({0, 0, 10});
    // The renderer sits on a child whose own position is never set here, so its place in the world
    // changes only through the parent.
    MeshRenderer& body = car.AddChild("Body").Add<MeshRenderer>(box, plain);
    Step();
    ASSERT_TRUE(body.IsVisible());

    car.SetPosition({0, 0, -40});
    Step();
    EXPECT_FALSE(body.IsVisible()) << "moved away by its parent";
    car.SetPosition({0, 0, 10});
    Step();
    ASSERT_TRUE(body.IsVisible());

    // The vertices are shifted by -50, so with the car at z 10 the mesh lies around z -40.
    body.mesh = Share(MeshKit::Merge({{MeshKit::Box({1, 1, 1}, Colors::White), MeshKit::Pose({0, 0, -50}, {})}}));
    Step();
    EXPECT_FALSE(body.IsVisible()) << "a mesh that lies behind the camera, though nothing moved";
}

TEST_F(VisibilityTest, StaticSceneryHearsWhereItWasPlacedAsItGoesLiveAndAfterOthersLeave) {
    SceneObject& first = AddBox("First", {0, 0, 10}, plain, true);
    SceneObject& placedLate = AddBox("Placed late", {0, 0, -40}, plain, true);
    // Moved after it was added but before the first frame; the place it was added at, z -40, would
    // be out of view.
    placedLate.SetPosition({1, 0, 12});
    Watcher& watcher = placedLate.Add<Watcher>();
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible")) << "where it was put in the frame it went live";

    // The last of the list takes the place of one that leaves, and is still watched there.
    first.Destroy();
    Step();
    // The camera keeps its direction, so from z 200 it looks away from the box at z 12. The
    // message arrives only if the renderer is still tracked after the other one left.
    camera->Owner().SetPosition({0, 10, 200});
    Step();
    EXPECT_THAT(watcher.heard, testing::ElementsAre("visible", "invisible"));
    EXPECT_FALSE(placedLate.Get<MeshRenderer>()->IsVisible());
}
