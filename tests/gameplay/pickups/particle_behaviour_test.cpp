/*
 * Steps a burst of ten notes through time and checks that ParticleBehaviour holds them for a
 * second, sends them to the car in pairs and reports the end once none is left.
 */
#include "gameplay/pickups/particle_behaviour.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/register_types.h"
#include "framework/units/game_unit.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "support/engine_test.h"

namespace {

class ParticleBehaviourTest : public EngineTest {
protected:
    ParticleBehaviourTest() {
        Framework::RegisterTypes();
        GameplayPickups::RegisterTypes();
    }
};

TEST_F(ParticleBehaviourTest, AfterASecondTheBillsFlyIntoTheCarTwoMoreEveryTwentiethOfASecondUntilNoneIsLeft) {
    SceneObject& carObject = Scenes::NewObject("Car");
    carObject.SetPosition({0, 0, 20});
    auto& car = carObject.Add<Velmora::UnitsExtensions::GameUnit>();
    SceneObject& money = Scenes::NewObject("Money");
    money.SetPosition({0, 2, 0});
    auto& notes = money.Add<ParticleSystem>();
    notes.burst = 10;
    // Three seconds of life keep the notes through the whole release, and without speed or gravity
    // a change of position can come only from the stream.
    notes.lifetime = {3, 3};
    notes.speed = {0, 0};
    notes.gravity = {0, 0, 0};
    auto& stream = money.Add<ParticleBehaviour>();
    stream.Car = car;

    StepSeconds(0.9f);
    ASSERT_EQ(notes.Particles().size(), 10u);
    EXPECT_EQ(stream.Released(), 0) << "the notes hang for a second first";
    const float startZ = notes.Particles()[0].position.z;

    // At 1.1 seconds, pairs due at about 1.0, 1.05 and 1.1 allow two to six notes, depending on
    // how the steps fall.
    StepSeconds(0.2f);
    EXPECT_GE(stream.Released(), 2);
    EXPECT_LE(stream.Released(), 6);
    EXPECT_GT(notes.Particles()[0].position.z, startZ + 1) << "the first notes head for the car";
    EXPECT_NEAR(notes.Particles()[9].position.z, startZ, 1e-3) << "the last wait their turn";

    // By 1.4 seconds the pace alone would have released about sixteen, so the count has to stop at
    // ten.
    StepSeconds(0.3f);
    EXPECT_EQ(stream.Released(), 10) << "never more than there are";
    EXPECT_FALSE(stream.Finished());
    StepSeconds(2);
    EXPECT_TRUE(stream.Finished()) << "the stream ends with the last note";
}

}  // namespace
