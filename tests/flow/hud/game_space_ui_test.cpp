#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/hud/game_space_ui.h"
#include "flow/hud/register_hud_types.h"
#include "support/engine_test.h"

namespace {

/// A card on a passenger who has turned aside, under the level's camera looking down the road.
class GameSpaceUITest : public EngineTest, public testing::WithParamInterface<float> {
protected:
    GameSpaceUITest() {
        FlowHud::RegisterTypes();
        SceneObject& eye = Scenes::NewObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({0, 22, -15});
        eye.LookAt({0, 0, 5});
        camera = eye.Add<Camera>();
        SceneObject& passenger = Scenes::NewObject("Passenger");
        passenger.SetEulerAngles({0, 146, 0});
        SceneObject& panel = passenger.AddChild("Panel", {0, 2.35f, 0});
        panel.SetLocalScale({GetParam(), 1.5f, 1.5f});
        card = panel.AddChild("Canvas");
        card->SetLocalEulerAngles({28, 0, 0});
        auto& canvas = card->Add<Canvas>();
        canvas.space = CanvasSpace::World;
        card->Add<GameSpaceUI>()._canvas = canvas;
    }

    /// The card's own axis in the world, without its size.
    Vec3 Axis(int axis) const { return Normalized(Vec3(card->WorldMatrix()[axis])); }

    Ref<Camera> camera;
    Ref<SceneObject> card;
};

TEST_P(GameSpaceUITest, TheCardFacesTheCameraUprightAndAMirroredOneStaysMirroredForTheMirroredView) {
    Step(3);
    const SceneObject& eye = camera->Owner();
    EXPECT_NEAR(glm::dot(Axis(1), eye.Up()), 1, 1e-4f) << "upright on the screen";
    EXPECT_NEAR(glm::dot(Axis(2), eye.Forward()), 1, 1e-4f) << "square to the view";
    // A card under a mirrored panel keeps its text reversed in the world, which the mirrored camera turns back.
    EXPECT_NEAR(glm::dot(Axis(0), eye.Right()), GetParam() > 0 ? 1 : -1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Panels, GameSpaceUITest, testing::Values(1.5f, -1.5f));

}  // namespace
