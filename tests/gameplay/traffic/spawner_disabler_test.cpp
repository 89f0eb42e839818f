/*
 * Drives tagged boxes through trigger gates and checks that the player's car switches the gates
 * while a traffic car leaves them alone. The two runs share the same gates, so the traffic car has
 * to go first: the player's run closes the first gate.
 */
#include "gameplay/traffic/spawner_disabler.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using Gameplay::Player::SpawnerDisabler;

namespace {

class SpawnerDisablerTest : public EngineTest {
protected:
    static SpawnerDisabler& Gate(float z) {
        SceneObject& gate = Scenes::NewObject("Gate");
        gate.SetPosition({0, 0, z});
        auto& trigger = gate.Add<Collider>();
        trigger.SetTrigger(true);
        trigger.SetSize({8, 3, 1});
        return gate.Add<SpawnerDisabler>();
    }

    /// A body driven through the gates along +z.
    static SceneObject& Driver(std::string tag) {
        SceneObject& car = Scenes::NewObject(tag);
        car.SetTag(tag);
        car.Add<Collider>().SetSize({2, 1.5f, 4});
        // The test moves the body itself by setting its position before each step.
        car.Add<Rigidbody>().SetKinematic(true);
        return car;
    }
};

TEST_F(SpawnerDisablerTest, ThePlayersCarOpensTheNextGateAndClosesThePassedOneWhileTrafficPassesThrough) {
    SpawnerDisabler& first = Gate(10);
    SpawnerDisabler& second = Gate(30);
    second.Owner().SetActive(false);
    first._nextDisabler = second.Owner();
    SceneObject& lane = Scenes::NewObject("Lane");
    first._spawners = {lane};

    for (std::string tag : {"EnemyCar", "Car"}) {
        SceneObject& car = Driver(tag);
        // The car is 4 long and the gate 1 deep, so they overlap from about z = 7.5 to 12.5. The
        // run ends at 19.5, short of the second gate, which would be touched from 27.5 on.
        for (float z = 0; z < 20; z += 0.5f) {
            car.SetPosition({0, 0.75f, z});
            Step();
        }
        const bool player = tag == "Car";
        EXPECT_EQ(first.Owner().ActiveSelf(), !player) << tag;
        EXPECT_EQ(second.Owner().ActiveSelf(), player) << tag;
        // The step lets the removal take effect before the next car starts from z = 0.
        car.Destroy();
        Step();
    }
    EXPECT_TRUE(lane.ActiveSelf()) << "its lanes keep running";
}

}  // namespace
