#include "content/showcase/showcase.h"
#include "content/showcase/showcase_director.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace {

class ShowcaseTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        Showcase::Build(Scenes::Active(), {});
        director = Scenes::FindComponent<ShowcaseDirector>().Get();
        ASSERT_NE(director, nullptr);
    }

    void Tap(Vec2 at, Vec2 releaseAt) {
        Input::ReportPress(at);
        Step();
        Input::ReportMove(releaseAt);
        Input::ReportRelease();
        Step();
    }

    Vec2 ButtonMiddle() const { return UiSystem::Current().ScreenCenterOf(*director->mirrorButton).value(); }

    ShowcaseDirector* director = nullptr;
};

}  // namespace

TEST_F(ShowcaseTest, TheStreetHasALitFoggyWorldAPictureCameraAndFewDraws) {
    Graphics& graphics = Graphics::Current();
    EXPECT_NE(graphics.ActiveSun(), nullptr);
    EXPECT_NE(graphics.ActiveFog(), nullptr);
    ASSERT_TRUE(Camera::Main());
    EXPECT_EQ(Camera::Main().Get(), director->camera.Get());
    std::vector<Camera*> order = graphics.DrawOrder();
    ASSERT_EQ(order.size(), 2u) << "the model camera draws only through the UI";
    EXPECT_EQ(order.front()->target, director->picture);
    EXPECT_EQ(director->wheels.size(), 4u);

    int scenery = 0;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindComponents<MeshRenderer>())
        if (renderer->isStatic) scenery++;
    EXPECT_GT(scenery, 150);
    EXPECT_LT(graphics.StaticBatchCount(), scenery / 5) << "scenery is merged into few draws";
}

TEST_F(ShowcaseTest, TheCabDrivesWithTheCameraBehindAndItsWheelsTurning) {
    SceneObject& cab = *director->cab;
    SceneObject& eye = director->camera->Owner();
    Vec3 start = cab.Position();
    Quat wheelStart = director->wheels[0]->LocalRotation();
    StepSeconds(2);
    EXPECT_NEAR(cab.Position().z - start.z, 2 * ShowcaseDirector::Speed, 0.5f);
    EXPECT_NEAR(glm::length(eye.Position() - cab.Position() - director->cameraOffset), 0, 1e-3f);
    EXPECT_GT(AngleBetween(director->wheels[0]->LocalRotation() * Axis::Up, wheelStart * Axis::Up), 1.f);
    // The cab is in view, in the lower part of the screen, and not under the button.
    Vec3 onScreen = director->camera->WorldToScreen(cab.Position());
    EXPECT_GT(onScreen.y, ButtonMiddle().y + 60);
    EXPECT_LT(onScreen.y, 960 / 2.f);
    EXPECT_TRUE(cab.Get<MeshRenderer>()->IsVisible());
}

TEST_F(ShowcaseTest, TappingTheButtonMirrorsTheStreetAndOnlyATapCounts) {
    ASSERT_FALSE(director->IsMirrored());
    EXPECT_EQ(UiSystem::Current().FindVisible("MIRROR").Get(), director->mirrorButton->FindDescendant("Label").Get());
    Color green = director->mirrorFace->color;
    Tap(ButtonMiddle(), ButtonMiddle());
    EXPECT_TRUE(director->IsMirrored());
    EXPECT_NE(director->mirrorFace->color, green) << "the button shows the state";
    Tap({270, 700}, {270, 700});
    EXPECT_TRUE(director->IsMirrored()) << "a tap on the street does nothing";
    Tap(ButtonMiddle(), {270, 700});
    EXPECT_TRUE(director->IsMirrored()) << "sliding off the button lets it go";
    Tap(ButtonMiddle(), ButtonMiddle());
    EXPECT_FALSE(director->IsMirrored());
    EXPECT_EQ(director->mirrorFace->color, green);
}

TEST_F(ShowcaseTest, BillsBurstFromTheRoadAndFlyIntoTheCab) {
    ParticleSystem& bills = *director->bills;
    ASSERT_TRUE(StepUntil([&] { return !bills.Particles().empty(); }, 2));
    float farthest = 0;
    for (const Particle& bill : bills.Particles())
        farthest = std::max(farthest, glm::length(bill.position - director->cab->Position()));
    EXPECT_GT(farthest, 8.f) << "they start ahead of the cab";
    EXPECT_TRUE(StepUntil([&] { return bills.Particles().empty(); }, 1.5f)) << "and end in it, before they would fade";
}
