/*
 * Runs small physics scenes and checks what the bodies, colliders, joints and raycasts report
 * after simulation steps. Scripts write poses or add forces, Step advances the world, and Listener
 * components record the callbacks that result. The fixture supplies a kinematic car with a solid
 * box and a trigger zone on children, so contacts with the box reach the car's listener while the
 * zone has its own. Most expected numbers come from a step of one sixtieth of a second. Changes to
 * objects generally need a step before their effect is checked.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/six_axis_joint.h"
#include "support/engine_test.h"

namespace {

/// Writes down every contact and trigger callback its object hears.
struct Listener : Component {
    void OnContactEnter(const Contact& contact) override {
        // The name is logged before the hook runs, because the hook may destroy the object that
        // the name is read from.
        log.push_back("enter " + contact.other->Name());
        // A copy is kept, so a test can look at the contact after the callback has returned.
        enters.push_back(contact);
        if (onEnter) onEnter(contact);
    }
    void OnContactExit(const Contact& contact) override { log.push_back("exit " + contact.other->Name()); }
    void OnTriggerEnter(Collider& other) override {
        log.push_back("trigger enter " + other.Owner().Name());
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit(Collider& other) override { log.push_back("trigger exit " + other.Owner().Name()); }

    std::vector<std::string> log;
    std::vector<Contact> enters;
    std::function<void(const Contact&)> onEnter;
    std::function<void(Collider&)> onTrigger;
};

Collider& AddBox(SceneObject& object, Vec3 size, bool trigger = false) {
    auto& collider = object.Add<Collider>();
    collider.SetSize(size);
    collider.SetTrigger(trigger);
    return collider;
}

// Gravity is off unless asked for, so a body stays where a test puts it and the effect of a force
// can be read alone.
Rigidbody& AddBody(SceneObject& object, float mass, bool kinematic, bool gravity = false) {
    auto& body = object.Add<Rigidbody>();
    body.SetMass(mass);
    body.SetKinematic(kinematic);
    body.SetUseGravity(gravity);
    return body;
}

using testing::ElementsAre;
using testing::IsEmpty;

/// The player's car: a kinematic body with its box on a child, and a near-miss zone on another child.
struct PhysicsTest : EngineTest {
    PhysicsTest() {
        AddBody(car, 1500, true);
        carListener = &car.Add<Listener>();
        AddBox(car.AddChild("Box", {0, 0.5f, 0}), {2, 1, 4});
        // The zone surrounds the box with a margin of 1.75 on each side in x and z, so an object
        // can be in the zone without touching the car.
        AddBox(zone, {5.5f, 1, 7.5f}, true);
        zoneListener = &zone.Add<Listener>();
    }
    // Must stay above zone, whose initializer adds a child to this object; members are initialized
    // in the order they are declared. Both exist before the constructor body adds components to
    // them.
    SceneObject& car = Scenes::NewObject("Car");
    SceneObject& zone = car.AddChild("NearMiss", {0, 0.5f, 0});
    Listener* carListener = nullptr;
    Listener* zoneListener = nullptr;
};

TEST_F(PhysicsTest, ACarTellsLightTouchesFromCrashesByImpulse) {
    // Traffic of mass 100 that script holds still; the car closes in at the given speed.
    for (float speed : {4.f, 5.5f, 6.5f, 20.f}) {
        auto& traffic = Scenes::NewObject("Traffic");
        traffic.SetTag("EnemyCar");
        traffic.SetPosition({0, 0, 10});
        // The raised centre makes the box span heights 0 to 1, the same as the car's, so the two
        // meet face to face.
        AddBox(traffic, {2, 1, 4}).SetCenter({0, 0.5f, 0});
        AddBody(traffic, 100, false).SetDrag(0.1f);
        carListener->enters.clear();
        car.SetPosition({0, 0, 2});
        // A step at the starting pose takes in the jump back from the previous round, so it does
        // not count as closing speed. The car's front is now at z = 4 and the traffic's rear at z
        // = 8.
        Step();
        ASSERT_TRUE(StepUntil(
            [&] {
                // The speed is per second and there are 60 steps in a second: at 20 the car
                // advances a third of a unit each step.
                car.SetPosition(car.Position() + Vec3(0, 0, speed / 60));
                // Writing the same position each step keeps the traffic from drifting, so the
                // closing speed is the car's alone.
                traffic.SetPosition({0, 0, 10});
                return !carListener->enters.empty();
            },
            5));
        const Contact& contact = carListener->enters.front();
        EXPECT_EQ(contact.other.Get(), &traffic);
        EXPECT_EQ(contact.collider.Get(), traffic.Get<Collider>().Get());
        EXPECT_EQ(contact.thisCollider->Owner().Name(), "Box");
        // Stopping a mass of 100 against a car that does not give way takes mass times speed: 400
        // at speed 4 and 2000 at speed 20, within 2 percent.
        EXPECT_NEAR(glm::length(contact.impulse), 100 * speed, 100 * speed * 0.02f) << "speed " << speed;
        // The limit is 600 squared, the impulse at speed 6. So 5.5 gives about 550 and counts as a
        // touch, while 6.5 gives about 650 and counts as a crash.
        EXPECT_EQ(glm::dot(contact.impulse, contact.impulse) < 360000, speed < 6) << "speed " << speed;
        // The car drives along +z, so the normal points from the other object back towards the
        // car.
        EXPECT_LT(contact.normal.z, -0.9f);
        EXPECT_NEAR(contact.point.z, 8, 0.6f);
        // Removed and stepped before the next round, so that the car meets only one traffic object
        // at a time.
        traffic.Destroy();
        Step();
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(PhysicsTest, ABodyHearsItsSolidBoxesButNotItsOwnTriggers) {
    auto& walker = Scenes::NewObject("Walker");
    // The box spans x from 2.15 to 2.65: inside the zone, which reaches 2.75, but clear of the
    // car's box, which ends at 1. The second walker, at 2.6, overlaps this one.
    walker.SetPosition({2.4f, 0, 0});
    AddBox(walker, {0.5f, 2, 0.5f});
    auto& walkerListener = walker.Add<Listener>();
    auto& coin = Scenes::NewObject("Coin");
    coin.SetPosition({0, 0.5f, 1});
    AddBox(coin, Vec3(0.5f), true);
    auto& other = Scenes::NewObject("OtherWalker");
    other.SetPosition({2.6f, 0, 0});
    AddBox(other, {0.5f, 2, 0.5f});
    Step(2);
    // The zone sees the walker; the car's box takes the coin; walkers without bodies do not meet each other.
    EXPECT_THAT(zoneListener->log, testing::UnorderedElementsAre("trigger enter Walker", "trigger enter OtherWalker",
                                                                 "trigger enter Coin"));
    // The exact list also shows that the car heard nothing of its own zone, although that overlaps
    // its box the whole time.
    EXPECT_THAT(carListener->log, ElementsAre("trigger enter Coin"));
    EXPECT_THAT(walkerListener.log, ElementsAre("trigger enter NearMiss"));

    walker.SetPosition({30, 0, 0});
    Step();
    // Both sides hear the exit one step after the walker is moved out of reach.
    EXPECT_THAT(zoneListener->log, testing::Contains("trigger exit Walker"));
    EXPECT_THAT(walkerListener.log, ElementsAre("trigger enter NearMiss", "trigger exit NearMiss"));
}

TEST_F(PhysicsTest, CallbacksMayDeactivateOrDestroyEitherSide) {
    struct Case {
        const char* name;
        bool self;
        bool destroy;
    };
    for (auto [name, self, destroy] : {Case{"other deactivated", false, false}, Case{"other destroyed", false, true},
                                       Case{"self deactivated", true, false}}) {
        car.SetActive(true);
        car.SetPosition({0, 0, 0});
        auto& walker = Scenes::NewObject("Walker");
        walker.SetPosition({0, 0, 10});
        AddBox(walker, {0.5f, 2, 0.5f});
        auto& walkerListener = walker.Add<Listener>();
        // Turns empty once the walker is destroyed, so the clean-up below can tell whether there
        // is still something to destroy.
        const Ref<SceneObject> walkerRef = walker;
        carListener->log.clear();
        zoneListener->log.clear();
        carListener->onEnter = [&, self, destroy](const Contact& contact) {
            SceneObject& target = self ? car : *contact.other;
            if (destroy)
                target.Destroy();
            else
                target.SetActive(false);
        };
        // The walker begins at z = 10, outside the zone's reach of 3.75, so the enter falls into
        // the steps after the move and not into this one.
        Step();
        walker.SetPosition({0, 0, 1});
        Step(2);
        if (self) {
            // The zone's enter was on its way when the car went; its exit follows it.
            EXPECT_THAT(walkerListener.log, testing::UnorderedElementsAre("enter Car", "trigger enter NearMiss",
                                                                          "exit Car", "trigger exit NearMiss"))
                << name;
        } else {
            // An enter is matched by exactly one exit even when the other object was switched off
            // or destroyed inside the car's callback, and the exit still gives its name.
            EXPECT_THAT(zoneListener->log, ElementsAre("trigger enter Walker", "trigger exit Walker")) << name;
            EXPECT_THAT(carListener->log, ElementsAre("enter Walker", "exit Walker")) << name;
        }
        // Cleared before the clean-up, so that no later contact runs this round's action.
        carListener->onEnter = nullptr;
        if (walkerRef) walkerRef->Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, DynamicBodiesMoveTheirObjectsAndLoseTheirSpeedWhenPosed) {
    auto& ground = Scenes::NewObject("Ground");
    ground.SetPosition({0, -0.5f, 0});
    AddBox(ground, {100, 1, 100});
    auto& crate = Scenes::NewObject("Crate");
    crate.SetPosition({10, 3, 0});
    AddBox(crate, Vec3(1));
    auto& body = AddBody(crate, 2, false, true);
    // An impulse of 4 on mass 2 gives a speed of 2. The fall of 2.5 takes about 0.7 seconds, so
    // the crate covers about 1.4 units in the air and passes x = 11 before friction counts.
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    StepSeconds(2);
    // The ground's top is at height 0, so a crate of size 1 comes to rest with its centre at 0.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    EXPECT_GT(crate.Position().x, 11);

    // Writing the pose teleports it and drops what speed it had.
    body.SetVelocity({0, 0, 5});
    crate.SetPosition({20, 0.5f, 0});
    Step();
    // Had the speed of 5 survived the write, one step would have moved the crate about 0.083, well
    // over the tolerance.
    EXPECT_NEAR(crate.Position().z, 0, 0.01f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0, 0.3f);

    // Gone and back: a body removed at run time leaves a fixed box; a new one falls again.
    crate.Remove(body);
    Step();
    crate.SetPosition({20, 5, 0});
    // Half a second of free fall would cover about 1.2 units, so an unchanged height shows that
    // nothing moves the box any more.
    Step(30);
    EXPECT_FLOAT_EQ(crate.Position().y, 5);
    AddBody(crate, 1, false, true).AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Step(10);
    // After a sixth of a second the upward speed of 5 adds about 0.83 and gravity takes back about
    // 0.14, which puts the crate near 5.7.
    EXPECT_GT(crate.Position().y, 5.3f);
    StepSeconds(3);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ASwayingBodyOnItsJointRidesWithTheCarAtItsSpeed) {
    auto& sway = car.AddChild("Body", {0, 1, 0});
    AddBox(sway, {1.8f, 0.8f, 3.8f});
    auto& body = AddBody(sway, 10, false, true);
    // Gravity acts on this body, so freezing its height is what keeps it from sagging off the car;
    // freezing z stops it from rolling.
    body.SetConstraints(Freeze::PositionY | Freeze::RotationZ);
    auto& joint = sway.Add<SixAxisJoint>();
    joint.connectedBody = car.Get<Rigidbody>();
    joint.SetRotationSpring(450, 100);
    Step();
    body.SetAngularVelocity({0, 2, 0});
    float widest = 0;
    for (int i = 0; i < 120; i++) {
        car.SetPosition(car.Position() + Vec3(0, 0, 20.f / 60));
        // Held upright each step as the game does, which must not still the sway.
        const Vec3 angles = sway.LocalEulerAngles();
        // The rotation is set through the body and not through the object, since a pose written to
        // the object drops the body's speed. The yaw is passed back as read and only the roll is
        // set to zero.
        body.SetLocalRotation(Euler(angles.x, angles.y, 0));
        Step();
        // Angles are brought to a signed range first; otherwise a swing of 5 degrees to the left
        // would read as 355 and pass as the widest.
        widest = std::max(widest, std::abs(SignedDegrees(sway.LocalEulerAngles().y)));
        // The car moves a third of a unit per step, so this bound fails if the body trails it by
        // even a single step.
        EXPECT_LT(std::abs(sway.Position().z - car.Position().z), 0.05f);
    }
    EXPECT_GT(widest, 5);
    EXPECT_NEAR(glm::length(body.Velocity()), 20, 1);
    EXPECT_NEAR(sway.Position().z, car.Position().z, 0.05f);
    EXPECT_NEAR(sway.LocalPosition().y, 1, 0.05f);
    EXPECT_NEAR(SignedDegrees(sway.LocalEulerAngles().y), 0, 1);
    // It never touches the car it belongs to, nor the car's zone.
    EXPECT_THAT(carListener->log, IsEmpty());

    // The car crashes and is thrown; its body, frozen now, goes along with it and holds nothing back.
    body.SetConstraints(Freeze::All);
    auto& carBody = *car.Get<Rigidbody>();
    carBody.SetKinematic(false);
    carBody.SetUseGravity(true);
    carBody.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    const float z = car.Position().z;
    const Vec3 held = sway.LocalPosition();
    Step(20);
    // Twenty steps are a third of a second: 5/3 rise from the launch speed less 9.81/18 for
    // gravity, about 1.12. A body that held the car back would keep it lower.
    EXPECT_NEAR(car.Position().y, 5.f / 3 - 9.81f / 18, 0.1f);
    // The car was driven by writing positions, and that motion does not carry over as speed once
    // the body is dynamic.
    EXPECT_NEAR(car.Position().z, z, 0.01f);
    EXPECT_NEAR(glm::distance(sway.LocalPosition(), held), 0, 1e-3f);
}

TEST_F(PhysicsTest, ForcesCountByTheirMode) {
    // Mass 2, an amount of 6 along x, before the body is in the world and again after.
    for (auto [mode, change] : {std::pair{ForceMode::Force, 6.f / 60 / 2},
                                {ForceMode::Acceleration, 6.f / 60},
                                {ForceMode::Impulse, 3.f},
                                {ForceMode::VelocityChange, 6.f}}) {
        auto& puck = Scenes::NewObject("Puck");
        puck.SetPosition({0, 100, 0});
        AddBox(puck, Vec3(1));
        auto& body = AddBody(puck, 2, false);
        body.AddForce({6, 0, 0}, mode);
        body.AddTorque({0, 0.6f, 0}, mode);
        Step();
        // Force counts for one step and is divided by mass, giving 0.05; acceleration skips the
        // mass, giving 0.1; an impulse skips the time, giving 3; a velocity change is taken as it
        // is, giving 6.
        EXPECT_NEAR(body.Velocity().x, change, 1e-4f) << int(mode);
        body.AddForce({6, 0, 0}, mode);
        // No step lies between the second push and this read, so the velocity must already include
        // the force just added.
        EXPECT_NEAR(body.Velocity().x, 2 * change, 1e-4f) << int(mode);
        // Only the sign is checked, as the amount depends on the box's moment of inertia.
        EXPECT_GT(body.AngularVelocity().y, 0) << int(mode);
        puck.Destroy();
        Step();
    }
    // A kinematic body is moved by script alone.
    auto& carBody = *car.Get<Rigidbody>();
    carBody.AddForce({0, 0, 100}, ForceMode::VelocityChange);
    Step();
    // Exact equality, because a kinematic body must ignore the push altogether and not merely move
    // a little.
    EXPECT_EQ(car.Position(), Vec3(0));
}

TEST_F(PhysicsTest, RaysNameTheColliderAndRespectLayers) {
    auto& wall = Scenes::NewObject("Wall");
    wall.SetPosition({0, 0.5f, 10});
    wall.SetLayer(3);
    AddBox(wall, {4, 2, 0.2f});
    Step();
    // From inside the car: its own box and its zone are skipped.
    auto hit = Physics::Raycast({0, 0.5f, 0}, Axis::Forward, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &wall);
    // The wall is 0.2 thick and centred at z = 10, so its near face is at 9.9.
    EXPECT_NEAR(hit->distance, 9.9f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, Axis::Forward, 20, ~MaskOf(3)));
    auto back = Physics::Raycast({0, 0.5f, 20}, -Axis::Forward, 30, MaskOf(0));
    ASSERT_TRUE(back);
    // The ray comes from the front and crosses the zone's face at z = 3.75 before the box's at z =
    // 2. Naming the box shows that triggers are passed over, and the mask lets the ray through the
    // wall.
    EXPECT_EQ(back->collider->Owner().Name(), "Box");
    // The collider sits on a child, but the hit gives the body of the car above it.
    EXPECT_EQ(back->rigidbody.Get(), car.Get<Rigidbody>().Get());

    Physics::IgnoreLayerCollision(0, 3);
    // The pair is set as 0 and 3 and read as 3 and 0, since the order of the layers must not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 0));
    // The car's box now spans z from 7 to 11, right across the wall, so only the ignored layer
    // pair keeps a contact from being reported.
    car.SetPosition({0, 0, 9});
    Step();
    EXPECT_THAT(carListener->log, IsEmpty());
    // A layer that changes counts from the next step.
    wall.SetLayer(0);
    Step();
    EXPECT_THAT(carListener->log, ElementsAre("enter Wall"));
    // The wall has left layer 3, so a ray limited to that layer finds nothing, although the wall
    // still stands in its way.
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 20}, -Axis::Forward, 30, MaskOf(3)));
}

TEST_F(PhysicsTest, ClosestPointsLieOnTheScaledTurnedBox) {
    auto& post = Scenes::NewObject("Post");
    post.SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale({1, 1, 2});
    // The box ends up reaching 1 along x and 0.5 along y and z from its centre at (10, 0, 0).
    auto& box = AddBox(post, {1, 1, 1});
    // Turned a quarter, its long side (z, scaled to 2) runs along x.
    for (auto [from, to] : {std::pair{Vec3(20, 0, 0), Vec3(11, 0, 0)},
                            {Vec3(10, 0, 5), Vec3(10, 0, 0.5f)},
                            {Vec3(10.2f, 0.1f, 0), Vec3(10.2f, 0.1f, 0)},
                            {Vec3(0, 9, 9), Vec3(9, 0.5f, 0.5f)}}) {
        // An outside point is clamped on each of the box's axes, so (0, 9, 9) ends at the corner
        // (9, 0.5, 0.5). A point inside, such as (10.2, 0.1, 0), comes back unchanged and is not
        // pushed to the surface.
        const Vec3 point = box.ClosestPoint(from);
        EXPECT_NEAR(glm::distance(point, to), 0, 1e-4f) << from.x << " " << from.y << " " << from.z;
    }
}

}  // namespace
