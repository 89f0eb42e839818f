// A deck high over the route fades while it stands between the camera and the car, and comes back after.
#include "content/level/see_through_deck.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

class SeeThroughDeckTest : public EngineTest {
protected:
    void SetUp() override {
        eye.SetTag("MainCamera");
        eye.Add<Camera>();
        Aim(0);
        deckObject.Add<MeshRenderer>(Share(MeshKit::Box({20, 1, 14}, Colors::White)), Share(Material{}), true);
        deck.centre = {0, 18, 0};
        deck.halfWidth = 7;
    }

    // The game's camera: 22 m over the car and 15 m behind it, looking a little ahead.
    void Aim(float carZ) {
        eye.SetPosition({0, 22, carZ - 15});
        eye.LookAt({0, 0, carZ + 5});
    }

    SceneObject& eye = Scenes::NewObject("Main Camera");
    SceneObject& deckObject = Scenes::NewObject("Overpass");
    SeeThroughDeck& deck = deckObject.Add<SeeThroughDeck>();
};

TEST_F(SeeThroughDeckTest, FadesOnlyWhileInTheWayAndLeavesTheMergedScenery) {
    Step();
    EXPECT_FALSE(deckObject.Get<MeshRenderer>()->PropertyBlock().IsEmpty())
        << "its own block keeps it out of the merged scenery, which could not fade";

    struct Case {
        float carZ;
        float alpha;
    };
    // The middle of the picture crosses the deck's height about 11 m behind the car: the deck is in the way from
    // before the car reaches it until the car is well past.
    for (const Case& c : {Case{-20, 1}, Case{12, SeeThroughDeck::FadedAlpha}, Case{40, 1}}) {
        Aim(c.carZ);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(deck.Alpha(), c.alpha) << "car at z " << c.carZ;
    }
}

TEST_F(SeeThroughDeckTest, ADeckOverTheCameraNeverFades) {
    deck.centre = {0, 30, 0};
    for (float carZ : {-10.f, 0.f, 10.f, 20.f}) {
        Aim(carZ);
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(deck.Alpha(), 1) << "car at z " << carZ;
    }
}

}  // namespace
