/*
 * Places box colliders around a camera at the origin and checks when OnBecameVisibleHelper counts
 * its owner as seen. Probe builds each observed object and Wall adds a possible blocker; a Step
 * then lets the helpers take in the changed scene before IsVisible is read. The cases vary
 * direction, layer and parentage, as each of these can change the answer.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/feedback/on_became_visible_helper.h"
#include "support/engine_test.h"

namespace {

class VisibilityProbeTest : public EngineTest {
protected:
    VisibilityProbeTest() {
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.Add<Camera>();
    }

    /// A box of `layer` at `at`, seen from the camera at the origin looking along +z.
    OnBecameVisibleHelper& Probe(Vec3 at, int layer = 3) {
        SceneObject& object = Scenes::NewObject("Traffic");
        object.SetLayer(layer);
        object.SetPosition(at);
        object.Add<Collider>().SetSize(Vec3(2));
        return object.Add<OnBecameVisibleHelper>();
    }

    static SceneObject& Wall(Vec3 at, int layer) {
        SceneObject& wall = Scenes::NewObject("Wall");
        wall.SetLayer(layer);
        wall.SetPosition(at);
        wall.Add<Collider>().SetSize({20, 20, 1});
        return wall;
    }
};

TEST_F(VisibilityProbeTest, ACarIsSeenInsideTheViewUnlessSomethingOfItsLayerStandsBetween) {
    auto& ahead = Probe({0, 0, 30});
    auto& behind = Probe({0, 0, -30});
    // With x at 200 and z at 30 this box is in front of the camera but about 81 degrees off its
    // axis, so it falls outside the view.
    auto& aside = Probe({200, 0, 30});
    Step();
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(aside.IsVisible());

    // A wall of another layer does not hide it; one of its own layer does.
    Wall({0, 0, 15}, 5);
    Step();
    EXPECT_TRUE(ahead.IsVisible());
    Wall({0, 0, 20}, 3);
    Step();
    EXPECT_FALSE(ahead.IsVisible());
}

TEST_F(VisibilityProbeTest, ItsOwnPartsAndTheWholeItBelongsToDoNotHideIt) {
    auto& car = Probe({0, 0, 30});
    // The bumper stands at z 28 and is 3 wide against the car's 2, so it covers the car completely
    // from the camera.
    SceneObject& bumper = car.Owner().AddChild("Bumper", {0, 0, -2});
    bumper.SetLayer(3);
    bumper.Add<Collider>().SetSize({3, 3, 0.5f});
    SceneObject& trailer = Scenes::NewObject("Trailer");
    trailer.SetLayer(3);
    trailer.SetPosition({5, 0, 26});
    trailer.Add<Collider>().SetSize({4, 4, 0.5f});
    // The sight line to the load at (5, 0, 30) crosses z 26 at x 4.33, inside the trailer's span
    // of 3 to 7. Only the parent link keeps the trailer from hiding it.
    auto& load = trailer.AddChild("Load", {0, 0, 4}).Add<OnBecameVisibleHelper>();
    load.Owner().SetLayer(3);
    Step();
    EXPECT_TRUE(car.IsVisible());
    EXPECT_TRUE(load.IsVisible());
}

}  // namespace
