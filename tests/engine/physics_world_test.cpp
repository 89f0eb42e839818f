/*
 * Builds small scenes of box actors in a PhysicsWorld, drives them by script or by velocity, and
 * checks the poses, touching pairs, ray hits and events that come out. Most tests go through
 * Recorder, which steps the world at a fixed rate and gathers the events of each step into one
 * list for its lookups to search. Actors and boxes have separate ids: poses, velocities and
 * settings are addressed by actor id, while events, pairs and ray hits name boxes.
 */
#include "engine/physics/physics_world.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Kind = PhysicsEvent::Kind;
// Sixty steps make one simulated second, so step counts read as time: Run(180) is three seconds,
// and a body at 4 units a second covers 4 units in Run(60).
constexpr float Step = 1.f / 60;

// Gravity is off unless asked for, so a body keeps the velocity a test gives it. Tests pass the
// actor's own id as the group, because actors that share a group do not meet.
PhysicsActorSettings Body(Motion motion, int group, float mass = 1, bool gravity = false) {
    PhysicsActorSettings settings;
    settings.motion = motion;
    settings.group = group;
    settings.mass = mass;
    settings.useGravity = gravity;
    return settings;
}

// Motion stays at its default, which gives a collider without a body: it can stop or notice a
// body, but two of these never form a pair.
PhysicsActorSettings Fixed(bool trigger = false) {
    PhysicsActorSettings settings;
    settings.isTrigger = trigger;
    return settings;
}

// The centre is an offset from the actor's position, and the default half extents give a unit
// cube. Ids start at 1 because Count and the ray helper use 0 for "any box" and "no box".
PhysicsBox Box(int id, Vec3 halfExtents = Vec3(0.5f), Vec3 center = Vec3(0), int layer = 0) {
    return PhysicsBox{id, center, NoRotation, halfExtents, layer};
}

/// A world that keeps every event of every step.
struct Recorder {
    // The callback runs before its step, so a pose it writes is the one that step works towards.
    // Events are added to those of earlier calls; a test that wants only the newest clears the
    // list first.
    void Run(int steps, const std::function<void(int)>& beforeStep = {}) {
        for (int i = 0; i < steps; i++) {
            // Calling an empty std::function throws, so the default argument has to be skipped
            // here.
            if (beforeStep) beforeStep(i);
            world.Step(Step);
            for (auto& event : world.TakeEvents()) events.push_back(event);
        }
    }
    // Looks at both sides of the pair, since a given box may be reported as A or as B.
    int Count(Kind kind, int box = 0) const {
        return int(std::ranges::count_if(events, [&](const PhysicsEvent& event) {
            return event.kind == kind && (box == 0 || event.boxA == box || event.boxB == box);
        }));
    }
    // Returns null when no such event was recorded. The pointer leads into the vector, so it is
    // good only until the next Run or clear.
    const PhysicsEvent* First(Kind kind) const {
        auto found = std::ranges::find(events, kind, &PhysicsEvent::kind);
        return found == events.end() ? nullptr : &*found;
    }
    PhysicsWorld world;
    std::vector<PhysicsEvent> events;
};

TEST(PhysicsWorld, ScriptedBodiesMeetWithTheImpulseOfTheirChangeOfPose) {
    // A kinematic car drives into a traffic car of mass 100 that script holds in place: the impulse is the traffic
    // car's mass times the closing speed, so a light touch and a crash fall on either side of 600.
    for (float speed : {3.f, 5.9f, 6.5f, 20.f}) {
        // Each speed gets a new world, so that no pair or event of the previous speed is counted.
        // Both cars are 4 units long and start 5 apart, which leaves a gap of 1: at speed 3 they
        // meet after about 20 of the 60 steps.
        Recorder run;
        const PhysicsBox car = Box(1, {1, 0.5f, 2});
        run.world.AddActor(10, Body(Motion::Kinematic, 10, 1500), {0, 0, -5}, NoRotation, std::span(&car, 1));
        const PhysicsBox traffic = Box(2, {1, 0.5f, 2});
        run.world.AddActor(20, Body(Motion::Dynamic, 20, 100), {0, 0, 0}, NoRotation, std::span(&traffic, 1));
        float z = -5;
        run.Run(60, [&](int) {
            z += speed * Step;
            run.world.MoveTo(10, {0, 0, z}, NoRotation);
            // The traffic car is dynamic, so its pose is written again before each step. That also
            // drops the velocity a push gave it, and the closing speed stays that of the kinematic
            // car.
            run.world.MoveTo(20, {0, 0, 0}, NoRotation);
        });
        const PhysicsEvent* enter = run.First(Kind::ContactEnter);
        ASSERT_NE(enter, nullptr) << "speed " << speed;
        // The car's own mass of 1500 plays no part. With 2% allowed, 5.9 gives 590 ± 11.8 and 6.5
        // gives 650 ± 13, so both stay on their own side of 600.
        EXPECT_NEAR(enter->impulse, 100 * speed, 100 * speed * 0.02f) << "speed " << speed;
        // At speed 20 the car travels from -5 to 15 and leaves on the far side, and even then the
        // meeting is entered just once.
        EXPECT_EQ(run.Count(Kind::ContactEnter), 1) << "speed " << speed;
        // Box 1 is A and sits behind box 2: it is pushed back, along -z.
        EXPECT_LT(enter->normal.z, -0.9f);
        // The traffic car's rear face is at z = -2. The band from -2.35 to -1.15 leaves room for
        // the fastest car, which moves a third of a unit in one step.
        EXPECT_NEAR(enter->point.z, -1.75f, 0.6f);
    }
}

TEST(PhysicsWorld, BodilessCollidersMeetOnlyWhatHasABody) {
    Recorder run;
    const PhysicsBox walker = Box(1), train = Box(2), car = Box(3), ownZone = Box(4, Vec3(2));
    run.world.AddActor(1, Fixed(), {0, 0, 0}, NoRotation, std::span(&walker, 1));
    run.world.AddActor(2, Fixed(), {0.5f, 0, 0}, NoRotation, std::span(&train, 1));
    run.world.AddActor(3, Body(Motion::Kinematic, 3, 2), {0, 0, 0.5f}, NoRotation, std::span(&car, 1));
    auto zone = Fixed(true);
    // Sharing group 3 with the car is what keeps the pair of boxes 3 and 4 out of the list below,
    // although the two overlap fully.
    zone.group = 3;  // on the car itself
    run.world.AddActor(4, zone, {0, 0, 0.5f}, NoRotation, std::span(&ownZone, 1));
    run.Run(2);
    // Walker and train have no body, and the car's own zone does not see the car.
    EXPECT_THAT(run.world.TouchingPairs(),
                testing::UnorderedElementsAre(std::pair{1, 3}, std::pair{2, 3}, std::pair{1, 4}, std::pair{2, 4}));
    // Two steps ran with the same overlaps, so a count equal to the number of pairs shows that
    // enter is not repeated while a pair lasts.
    EXPECT_EQ(run.Count(Kind::ContactEnter), 2);
    EXPECT_EQ(run.Count(Kind::TriggerEnter), 2);
    // Nothing closes in, so nothing is pushed.
    EXPECT_EQ(run.First(Kind::ContactEnter)->impulse, 0);
}

TEST(PhysicsWorld, StillSceneryIsFoundWhereverScriptMovesItLater) {
    Recorder run;
    const PhysicsBox walker = Box(1), car = Box(2);
    run.world.AddActor(1, Fixed(), {0, 0, 0}, NoRotation, std::span(&walker, 1));
    run.world.AddActor(2, Body(Motion::Kinematic, 2), {10, 0, 0}, NoRotation, std::span(&car, 1));
    // The walker rests for half a second before it is moved, so the checks below cover an actor
    // that has long been still, not one just added.
    run.Run(30);
    // The ray runs from y = 5 down to y = -5 and so crosses a unit box at height 0. A result of 0
    // means that nothing was hit.
    auto down = [&](float x) {
        auto hit = run.world.Raycast({x, 5, 0}, {0, -1, 0}, 10);
        return hit ? hit->box : 0;
    };
    EXPECT_EQ(down(0), 1);
    run.world.MoveTo(1, {20, 0, 0}, NoRotation);
    run.Run(1);
    EXPECT_EQ(down(0), 0) << "gone from where it stood";
    EXPECT_EQ(down(20), 1) << "found where it went";
    run.Run(30);
    // Half a unit from the car along z, two unit cubes overlap by 0.5. The car has a body, so the
    // pair counts although the walker has none.
    run.world.MoveTo(1, {10, 0, 0.5f}, NoRotation);
    run.Run(1);
    EXPECT_THAT(run.world.TouchingPairs(), testing::ElementsAre(std::pair{1, 2})) << "meets the car it was put on";
}

TEST(PhysicsWorld, TriggersReportEnterAndExitOnceAndRemovalEndsPairs) {
    Recorder run;
    const PhysicsBox zone = Box(1, {2, 2, 2}), mover = Box(2), parked = Box(3);
    run.world.AddActor(1, Fixed(true), {0, 0, 0}, NoRotation, std::span(&zone, 1));
    run.world.AddActor(2, Body(Motion::Kinematic, 2), {0, 0, -6}, NoRotation, std::span(&mover, 1));
    run.world.AddActor(3, Body(Motion::Kinematic, 3), {1.5f, 0, 0}, NoRotation, std::span(&parked, 1));
    float z = -6;
    // The mover covers 20 units in two seconds, from -6 to 14. It overlaps the zone while z lies
    // between -2.5 and 2.5, and passes the parked box with 0.5 to spare in x, hence no contacts.
    run.Run(120, [&](int) { run.world.MoveTo(2, {0, 0, z += 10 * Step}, NoRotation); });
    EXPECT_EQ(run.Count(Kind::TriggerEnter, 2), 1);
    EXPECT_EQ(run.Count(Kind::TriggerExit, 2), 1);
    EXPECT_EQ(run.Count(Kind::TriggerEnter, 3), 1);
    EXPECT_EQ(run.Count(Kind::ContactEnter), 0);

    run.events.clear();
    // The parked box is still inside the zone, so removing its actor has to end that pair. The
    // exit is collected after the next step.
    run.world.RemoveActor(3);
    run.Run(1);
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events[0].kind, Kind::TriggerExit);
    EXPECT_EQ(run.events[0].boxB, 3);
}

TEST(PhysicsWorld, NothingTunnelsAtThirtyFiveUnitsASecond) {
    // One step covers 35 / 60 = 0.583 units. A box 0.2 deep and a plate 0.04 deep overlap only
    // while their centres are less than 0.12 apart, so testing the end pose of each step is not
    // enough.
    constexpr float Fast = 35;
    const PhysicsBox thin = Box(1, {3, 3, 0.02f});
    {
        // A scripted box half a unit long crosses a thin trigger between two steps.
        Recorder run;
        run.world.AddActor(1, Fixed(true), {0, 0, 0}, NoRotation, std::span(&thin, 1));
        const PhysicsBox walker = Box(2, Vec3(0.1f));
        // The start is chosen so that the box jumps the plate: after five steps z is -0.133 and
        // after six 0.45, both clear of it.
        run.world.AddActor(2, Body(Motion::Kinematic, 2), {0, 0, -3.05f}, NoRotation, std::span(&walker, 1));
        float z = -3.05f;
        run.Run(20, [&](int) { run.world.MoveTo(2, {0, 0, z += Fast * Step}, NoRotation); });
        EXPECT_EQ(run.Count(Kind::TriggerEnter), 1);
        EXPECT_EQ(run.Count(Kind::TriggerExit), 1);
    }
    {
        // A free body is stopped by a thin wall and says so.
        Recorder run;
        run.world.AddActor(1, Fixed(), {0, 0, 0}, NoRotation, std::span(&thin, 1));
        const PhysicsBox ball = Box(2, Vec3(0.1f));
        run.world.AddActor(2, Body(Motion::Dynamic, 2), {0, 0, -3.05f}, NoRotation, std::span(&ball, 1));
        run.world.SetVelocity(2, {0, 0, Fast});
        run.Run(30);
        EXPECT_LT(run.world.Position(2).z, 0);
        EXPECT_EQ(run.Count(Kind::ContactEnter), 1);
        // A body of mass 1 brought to rest from 35 units a second takes an impulse of 35.
        EXPECT_NEAR(run.First(Kind::ContactEnter)->impulse, Fast, 1);
    }
    {
        // A free body flies through a thin trigger.
        Recorder run;
        run.world.AddActor(1, Fixed(true), {0, 0, 0}, NoRotation, std::span(&thin, 1));
        const PhysicsBox ball = Box(2, Vec3(0.1f));
        run.world.AddActor(2, Body(Motion::Dynamic, 2), {0, 0, -3.05f}, NoRotation, std::span(&ball, 1));
        run.world.SetVelocity(2, {0, 0, Fast});
        run.Run(20);
        // Unhindered, the ball reaches about -3.05 + 35 / 3 = 8.6, so passing 3 shows that the
        // trigger did not hold it.
        EXPECT_GT(run.world.Position(2).z, 3);
        EXPECT_EQ(run.Count(Kind::TriggerEnter), 1);
        EXPECT_EQ(run.Count(Kind::TriggerExit), 1);
    }
}

TEST(PhysicsWorld, BodiesFallRestAndObeyTheirSwitches) {
    Recorder run;
    const PhysicsBox ground = Box(1, {50, 0.5f, 50});
    // The slab's top lies at y = -0.5 + 0.5 = 0, so a unit crate comes to rest with its centre at
    // 0.5.
    run.world.AddActor(1, Fixed(), {0, -0.5f, 0}, NoRotation, std::span(&ground, 1));
    const PhysicsBox crate = Box(2), floating = Box(3), carried = Box(4), pinned = Box(5);
    run.world.AddActor(2, Body(Motion::Dynamic, 2, 1, true), {0, 3, 0}, NoRotation, std::span(&crate, 1));
    run.world.AddActor(3, Body(Motion::Dynamic, 3, 1, false), {5, 3, 0}, NoRotation, std::span(&floating, 1));
    // Gravity is switched on here too, but a kinematic body must ignore it and stay at 3.
    run.world.AddActor(4, Body(Motion::Kinematic, 4, 1, true), {10, 3, 0}, NoRotation, std::span(&carried, 1));
    auto frozen = Body(Motion::Dynamic, 5, 1, true);
    // Only x and z stay free: gravity cannot pull the body down and the torque below cannot turn
    // it, while the impulse along x still works.
    frozen.freeze = Freeze::PositionY | Freeze::Rotation;
    run.world.AddActor(5, frozen, {15, 3, 0}, NoRotation, std::span(&pinned, 1));
    run.world.ApplyTorqueImpulse(5, {0, 5, 0});
    run.world.ApplyImpulse(5, {2, 0, 0});
    run.Run(180);
    EXPECT_NEAR(run.world.Position(2).y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(run.world.Velocity(2)), 0, 0.05f);
    EXPECT_EQ(run.Count(Kind::ContactEnter, 2), 1);
    EXPECT_GT(run.First(Kind::ContactEnter)->impulse, 0);
    EXPECT_FLOAT_EQ(run.world.Position(3).y, 3);
    EXPECT_FLOAT_EQ(run.world.Position(4).y, 3);
    EXPECT_FLOAT_EQ(run.world.Position(5).y, 3);
    // An impulse of 2 on mass 1 gives 2 units a second, and three seconds of that add 6 to the
    // starting 15.
    EXPECT_NEAR(run.world.Position(5).x, 15 + 2 * 3, 0.01f);
    EXPECT_FLOAT_EQ(run.world.Rotation(5).w, 1);

    // Switching the floating body to gravity and then to kinematic.
    auto switched = run.world.Settings(3);
    // This edits a local copy; the body changes only when SetSettings hands it back.
    switched.useGravity = true;
    run.world.SetSettings(3, switched);
    run.Run(30);
    EXPECT_LT(run.world.Position(3).y, 2);
    switched.motion = Motion::Kinematic;
    run.world.SetSettings(3, switched);
    const float held = run.world.Position(3).y;
    run.Run(30);
    // The body was falling when it became kinematic, and that speed must not carry it any further.
    EXPECT_FLOAT_EQ(run.world.Position(3).y, held);
}

TEST(PhysicsWorld, WritingAPoseDiscardsVelocityUnlessKept) {
    Recorder run;
    const PhysicsBox a = Box(1), b = Box(2);
    run.world.AddActor(1, Body(Motion::Dynamic, 1), {0, 0, 0}, NoRotation, std::span(&a, 1));
    run.world.AddActor(2, Body(Motion::Dynamic, 2), {0, 0, 10}, NoRotation, std::span(&b, 1));
    for (int id : {1, 2}) run.world.SetVelocity(id, {4, 0, 0});
    run.world.MoveTo(1, {0, 5, 0}, NoRotation);
    // The last argument keeps the velocity: this body drifts 4 units in the second that follows,
    // while the other stays where it was put.
    run.world.MoveTo(2, {0, 5, 10}, NoRotation, true);
    run.Run(60);
    EXPECT_FLOAT_EQ(run.world.Position(1).x, 0);
    EXPECT_NEAR(run.world.Position(2).x, 4, 0.01f);
    EXPECT_FLOAT_EQ(run.world.Position(1).y, 5);
}

TEST(PhysicsWorld, DragSlowsAsVelocityOverOnePlusDragTimesStep) {
    Recorder run;
    const PhysicsBox box = Box(1);
    auto settings = Body(Motion::Dynamic, 1);
    settings.drag = 1;
    run.world.AddActor(1, settings, {0, 0, 0}, NoRotation, std::span(&box, 1));
    run.world.SetVelocity(1, {10, 0, 0});
    run.Run(60);
    // Dividing by 1 + 1/60 sixty times leaves about 3.71 of the initial 10.
    EXPECT_NEAR(run.world.Velocity(1).x, 10 * std::pow(1 / (1 + Step), 60.f), 0.05f);
}

TEST(PhysicsWorld, RaysFindTheNearestSolidBoxOnTheirLayers) {
    PhysicsWorld world;
    const PhysicsBox near = Box(1, Vec3(0.5f), Vec3(0), 3), far = Box(2), zone = Box(3, Vec3(1)),
                     around = Box(4, Vec3(1));
    world.AddActor(1, Body(Motion::Kinematic, 1), {0, 0, 5}, NoRotation, std::span(&near, 1));
    world.AddActor(2, Fixed(), {0, 0, 10}, NoRotation, std::span(&far, 1));
    world.AddActor(3, Fixed(true), {0, 0, 2}, NoRotation, std::span(&zone, 1));
    // This box encloses the origin of the rays, and a ray must not report the box it starts in.
    world.AddActor(4, Fixed(), {0, 0, 0}, NoRotation, std::span(&around, 1));
    world.Step(Step);
    struct Case {
        std::uint32_t mask;
        float length;
        int box;
        float distance;
    };
    // The near box's face is at 5 - 0.5 = 4.5 and the far one's at 9.5, with the trigger before
    // them ignored. Length 4 therefore finds nothing, and masking out layer 3 skips the near box.
    for (auto [mask, length, box, distance] :
         {Case{~0u, 20, 1, 4.5f}, Case{~0u, 4, 0, 0}, Case{~(1u << 3), 20, 2, 9.5f}, Case{1u << 3, 20, 1, 4.5f},
          Case{1u << 5, 20, 0, 0}}) {
        // The direction has length 2 on purpose: length and distance must still be in world units.
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 2}, length, mask);
        if (box == 0) {
            EXPECT_FALSE(hit) << "mask " << mask << " length " << length;
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << mask;
        EXPECT_EQ(hit->box, box);
        EXPECT_NEAR(hit->distance, distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
}

TEST(PhysicsWorld, LayersThatDoNotMeetPassThroughEachOther) {
    Recorder run;
    run.world.SetLayersCollide(2, 7, false);
    // The rule was set for 2 and 7 and is read for 7 and 2, so the order of the layers must not
    // matter.
    EXPECT_FALSE(run.world.LayersCollide(7, 2));
    PhysicsBox ground = Box(1, {50, 0.5f, 50});
    auto groundSettings = Fixed();
    // Which actors meet is decided here by the layer in the actor's settings, whereas the ray test
    // puts its layer on the box.
    groundSettings.layer = 7;
    run.world.AddActor(1, groundSettings, {0, -0.5f, 0}, NoRotation, std::span(&ground, 1));
    const PhysicsBox ghost = Box(2), crate = Box(3);
    auto ghostSettings = Body(Motion::Dynamic, 2, 1, true);
    ghostSettings.layer = 2;
    run.world.AddActor(2, ghostSettings, {0, 1, 0}, NoRotation, std::span(&ghost, 1));
    run.world.AddActor(3, Body(Motion::Dynamic, 3, 1, true), {3, 1, 0}, NoRotation, std::span(&crate, 1));
    run.Run(90);
    EXPECT_LT(run.world.Position(2).y, -3);
    EXPECT_NEAR(run.world.Position(3).y, 0.5f, 0.05f);
    EXPECT_EQ(run.Count(Kind::ContactEnter, 2), 0);

    // The rule applies to pairs already touching, both ways.
    run.world.SetLayersCollide(0, 7, false);
    run.Run(30);
    EXPECT_EQ(run.Count(Kind::ContactExit, 3), 1);
    EXPECT_LT(run.world.Position(3).y, 0);
    run.world.SetLayersCollide(0, 7, true);
    // After half a second of falling the crate is still partly inside the slab, which reaches from
    // y = -1 to 0, so allowing the layers again starts a second contact. A much longer fall would
    // take it out below.
    run.Run(1);
    EXPECT_EQ(run.Count(Kind::ContactEnter, 3), 2);
}

TEST(PhysicsWorld, ContactsNameTheBoxOfABodyThatTouched) {
    Recorder run;
    const PhysicsBox parts[] = {Box(1, Vec3(0.5f), {-2, 0, 0}), Box(2, Vec3(0.5f), {2, 0, 0})};
    run.world.AddActor(1, Body(Motion::Kinematic, 1), {0, 0, 0}, NoRotation, parts);
    const PhysicsBox post = Box(3);
    // The post overlaps the right-hand box by 0.5 in x and 0.1 in z, and is far from the left-hand
    // one.
    run.world.AddActor(2, Fixed(), {2.5f, 0, 0.9f}, NoRotation, std::span(&post, 1));
    run.Run(2);
    EXPECT_THAT(run.world.TouchingPairs(), testing::ElementsAre(std::pair{2, 3}));

    // Boxes that keep their ids keep their pairs; a box that goes ends its pair.
    run.events.clear();
    // SetBoxes replaces the whole list. Box 1 goes too, but it touched nothing, so no event may
    // appear.
    run.world.SetBoxes(1, std::span(&parts[1], 1));
    run.Run(1);
    EXPECT_TRUE(run.events.empty());
    const PhysicsBox moved = Box(4, Vec3(0.5f), {-2, 0, 0});
    run.world.SetBoxes(1, std::span(&moved, 1));
    run.Run(1);
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events[0].kind, Kind::ContactExit);
}

TEST(PhysicsWorld, AJointHoldsItsBodyAndItsSpringTurnsItBack) {
    Recorder run;
    const PhysicsBox base = Box(1, {1, 0.2f, 2}), body = Box(2, {1, 0.5f, 2});
    run.world.AddActor(1, Body(Motion::Kinematic, 1, 10), {0, 0, 0}, NoRotation, std::span(&base, 1));
    auto swaying = Body(Motion::Dynamic, 1, 10, true);
    run.world.AddActor(2, swaying, {0, 1, 0}, NoRotation, std::span(&body, 1));
    PhysicsJointSettings joint;
    joint.spring = 500;
    joint.damper = 25;
    run.world.AddJoint(1, 2, 1, joint);
    run.world.SetAngularVelocity(2, {0, 3, 0});
    float z = 0;
    // The base travels 30 units in three seconds. The body is dynamic and under gravity, so only
    // the joint can carry it along and hold it at height 1.
    run.Run(180, [&](int) { run.world.MoveTo(1, {0, 0, z += 10 * Step}, NoRotation); });
    // It rides along with the base, upright and turned back straight.
    EXPECT_NEAR(run.world.Position(2).y, 1, 0.05f);
    EXPECT_NEAR(run.world.Position(2).z, z, 0.2f);
    // w is the cosine of half the turn, so 1 means straight. The sign is dropped because a
    // quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(run.world.Rotation(2).w), 1, 1e-3f);

    // Without the spring the turn stays.
    run.world.SetJointSpring(1, 0, 0);
    run.world.SetAngularVelocity(2, {0, 3, 0});
    // Half a second at 3 radians a second is a turn of up to 1.5, where w would be about 0.73;
    // 0.99 is already passed at 0.29 radians.
    run.Run(30);
    EXPECT_LT(std::abs(run.world.Rotation(2).w), 0.99f);
}

}  // namespace
