/*
 * Drives the special effects of three car models through the calls a ride makes: full stop,
 * acceleration, boarding and drop-off. Each test builds a bare car with the parts its interaction
 * needs, steps the engine for a set time and then looks at materials, particles or door angles.
 * The waits lie just short of or just past the configured delays, so both too early and too late a
 * change is caught.
 */
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/flame_car_interaction.h"
#include "gameplay/car/formula_car_interaction.h"
#include "gameplay/car/van_car_interaction.h"
#include "support/engine_test.h"

namespace {

// Turned off so that a playing effect can only have been started by the interaction or by the test
// itself.
ParticleSystem& Effect(SceneObject& parent, const char* name) {
    auto& effect = parent.AddChild(name).Add<ParticleSystem>();
    effect.playOnEnable = false;
    return effect;
}

class CarInteractionTest : public EngineTest {
protected:
    // Made anew for each test, after the base fixture has been constructed.
    SceneObject& car = Scenes::NewObject("Car model");
};

TEST_F(CarInteractionTest, TheVanTakesTheNextPaintAtEveryStopAndWrapsToTheFirst) {
    auto& van = car.Add<VanCarInteraction>();
    van.targetBodyPart = car.AddChild("Body").Add<MeshRenderer>();
    for (int i = 0; i < 3; i++) van.materials.push_back(std::make_shared<Material>());
    van.targetBodyPart->material = van.materials[0];
    van.vanChangeColorEffect = car.AddChild("Puff");
    van.vanChangeColorEffect->SetActive(false);
    van.delayToChangeColor = 0.5f;

    // The body starts with paint 0, so the stops give 1, 2, then 0 by wrapping, then 1 again.
    for (int stop : {1, 2, 0, 1}) {
        van.OnCarFullStop();
        EXPECT_TRUE(van.vanChangeColorEffect->ActiveSelf());
        // With a delay of 0.5 s the checks fall at 0.4 s (old paint), 0.6 s (new paint) and 1.0 s
        // (puff gone).
        StepSeconds(0.4f);
        EXPECT_NE(van.targetBodyPart->material, van.materials[std::size_t(stop)]) << "not before the delay";
        StepSeconds(0.2f);
        EXPECT_EQ(van.targetBodyPart->material, van.materials[std::size_t(stop)]) << stop;
        StepSeconds(0.4f);
        EXPECT_FALSE(van.vanChangeColorEffect->ActiveSelf()) << "the puff clears after the change";
    }
}

TEST_F(CarInteractionTest, TheFormulaCarSmokesOncePerPressAndStopsInTheStepAfterTheFingerLifts) {
    auto& canvas = Scenes::NewObject("HUD").Add<GameCanvasControl>();
    auto& formula = car.Add<FormulaCarInteraction>();
    formula.smokeLeft = Effect(car, "Left");
    formula.smokeRight = Effect(car, "Right");
    Step();

    canvas.pointerDown = true;
    formula.OnAcceleration();
    EXPECT_TRUE(formula.smokeLeft->IsPlaying());
    EXPECT_TRUE(formula.smokeRight->IsPlaying());
    // Stopped by hand while the finger is still down, so a restart by the next acceleration would
    // show.
    formula.smokeLeft->Stop();
    formula.OnAcceleration();
    EXPECT_FALSE(formula.smokeLeft->IsPlaying()) << "started once for this press";

    canvas.pointerDown = false;
    // Played again by hand so that both sides are smoking when the lift is noticed; the right one
    // has run since the press.
    formula.smokeLeft->Play();
    Step();
    EXPECT_FALSE(formula.smokeLeft->IsPlaying());
    EXPECT_FALSE(formula.smokeRight->IsPlaying());
    canvas.pointerDown = true;
    formula.OnAcceleration();
    EXPECT_TRUE(formula.smokeLeft->IsPlaying()) << "a new press smokes again";
}

TEST_F(CarInteractionTest, DoorsSwingUpAtAStopAndBackFromWhereverTheyAreWhenThePassengerIsIn) {
    auto& flame = car.Add<FlameCarInteraction>();
    flame.leftDoor = car.AddChild("Left door");
    flame.rightDoor = car.AddChild("Right door");
    flame.leftSmoke = Effect(car, "Left smoke");
    flame.rightSmoke = Effect(car, "Right smoke");
    flame.exhaustFlames = Effect(car, "Flames");
    flame.duration = 1;
    Step();
    EXPECT_TRUE(flame.shouldShootFlames);
    EXPECT_TRUE(flame.exhaustFlames->IsPlaying()) << "the first backfire comes at once";

    flame.OnCarFullStop();
    StepSeconds(1.1f);
    // Euler angles are read within a full turn, so the left door's swing of -90 degrees appears as
    // 270, mirroring the right door's 90.
    EXPECT_NEAR(flame.leftDoor->LocalEulerAngles().z, 270, 0.5f);
    EXPECT_NEAR(flame.rightDoor->LocalEulerAngles().z, 90, 0.5f);
    EXPECT_TRUE(flame.leftSmoke->IsPlaying()) << "smoke once a door is open";
    EXPECT_TRUE(flame.rightSmoke->IsPlaying());

    flame.OnPassengerBoardingComplete();
    EXPECT_FALSE(flame.leftSmoke->IsPlaying());
    StepSeconds(1.1f);
    EXPECT_NEAR(flame.rightDoor->LocalEulerAngles().z, 0, 0.5f);

    // Boarding halfway through the swing: the doors turn back and no smoke comes.
    flame.OnCarFullStop();
    // Half of the one-second swing. The wide range from 10 to 80 degrees proves the door is in
    // between without fixing the easing curve.
    StepSeconds(0.5f);
    const float halfway = flame.rightDoor->LocalEulerAngles().z;
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 80);
    flame.OnPassengerDropOff();
    StepSeconds(1.1f);
    EXPECT_NEAR(flame.rightDoor->LocalEulerAngles().z, 0, 0.5f);
    // Folds a full turn onto zero: a door that ends at 360 gives 720 mod 360 = 0.
    EXPECT_NEAR(std::fmod(flame.leftDoor->LocalEulerAngles().z + 360, 360), 0, 0.5f);
    EXPECT_FALSE(flame.rightSmoke->IsPlaying());

    car.SetActive(false);
    EXPECT_FALSE(flame.shouldShootFlames) << "the backfires end with the car";
}

}  // namespace
