/*
 * Checks the animator, which turns limbs by pose functions under named switches. A switch fades a
 * weight in and out over a fixed blend time, and each frame the poses turn the limbs away from
 * rest according to the switches and the animator's own clock. The tests set switches and speed,
 * step frames of 1/60 s, and compare the limbs' local rotations with angles worked out by hand.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/limb_poses.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

/// A figure as the people are built: a body with a leg and an arm as child objects, turned a little at rest.
class AnimatorTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the body has to come before the
    // limbs and the animator that are made from it.
    SceneObject& body = Scenes::NewObject("Person");
    SceneObject& leg = body.AddChild("LeftLeg", {-0.2f, 0.8f, 0});
    SceneObject& arm = body.AddChild("RightArm", {0.3f, 1.4f, 0});
    Animator& animator = body.Add<Animator>();
    Quat legRest = Euler(5, 0, 0);

    AnimatorTest() {
        // The leg is turned before it is handed to the animator, because this is the pose the
        // tests expect it to come back to.
        leg.SetLocalRotation(legRest);
        animator.AddLimb(leg);
        animator.AddLimb(arm);
    }

    /// How far the leg is turned about its own x axis from rest, in degrees.
    float LegSwing() const {
        // Undoing the rest turn first leaves only what the poses added. A turn by an angle a about
        // x has x = sin(a/2) and w = cos(a/2), so 30 degrees gives 0.259 and 0.966, and twice
        // their arc tangent is 30 again, with its sign.
        Quat turn = glm::inverse(legRest) * leg.LocalRotation();
        return glm::degrees(2 * std::atan2(turn.x, turn.w));
    }
};

TEST_F(AnimatorTest, SwitchesBlendInAndOutOverTheBlendTime) {
    EXPECT_FALSE(animator.GetBool("isWalking"));
    EXPECT_EQ(animator.Weight("isWalking"), 0);
    animator.SetBool("isWalking", true);
    EXPECT_TRUE(animator.GetBool("isWalking"));
    Step(3);
    // The weight climbs linearly: three frames are 0.05 s, divided by the blend time. It then
    // stops at exactly 1.
    EXPECT_NEAR(animator.Weight("isWalking"), 3 / 60.f / Animator::DefaultBlendSeconds, 1e-4f);
    Step(10);
    EXPECT_EQ(animator.Weight("isWalking"), 1);
    EXPECT_NEAR(animator.SecondsOn("isWalking"), 13 / 60.f, 1e-4f);
    animator.SetBool("isWalking", false);
    // The time on drops to 0 at the switch itself, without a frame, while the weight still has to
    // fade.
    EXPECT_EQ(animator.SecondsOn("isWalking"), 0);
    Step(3);
    EXPECT_NEAR(animator.Weight("isWalking"), 1 - 3 / 60.f / Animator::DefaultBlendSeconds, 1e-4f);
    Step(10);
    EXPECT_EQ(animator.Weight("isWalking"), 0);
}

TEST_F(AnimatorTest, WalkSwingFollowsTheSpeedAndReturnsToRest) {
    animator.AddPose(LimbPoses::Swing(leg, "isWalking", 30, 1));
    animator.SetBool("isWalking", true);
    // Ten frames bring the weight to 1; before that the swing would be smaller than the formula
    // below says.
    Step(10);
    for (float speed : {1.f, 2.f, 0.5f}) {
        animator.SetSpeed(speed);
        for (int i = 0; i < 40; i++) {
            float before = animator.Time();
            Step();
            // Speed scales how fast the clock runs, so at speed 2 a frame adds 1/30 s. The angle
            // depends on this summed time, so a change of speed does not make the leg jump.
            EXPECT_NEAR(animator.Time() - before, speed / 60, 1e-5f);
            EXPECT_NEAR(LegSwing(), 30 * std::sin(2 * 3.14159265f * animator.Time()), 0.05f)
                << "at " << animator.Time();
        }
    }
    // Held at speed 0.
    animator.SetSpeed(0);
    float held = LegSwing();
    Step(20);
    EXPECT_NEAR(LegSwing(), held, 1e-3f);

    animator.SetSpeed(1);
    animator.SetBool("isWalking", false);
    Step(10);
    EXPECT_EQ(leg.LocalRotation(), legRest) << "exactly at rest once blended out";
    EXPECT_EQ(leg.LocalPosition(), Vec3(-0.2f, 0.8f, 0));
}

TEST_F(AnimatorTest, PosesStackOnOneLimbInTheOrderAdded) {
    animator.AddPose(LimbPoses::Swing(arm, "isWalking", 20, 1));
    animator.AddPose(LimbPoses::Wave(arm, "isWaving", 150, 20, 2));
    animator.SetBool("isWaving", true);
    Step(12);
    // Raised by 150 and waved by at most 20 about the forward axis: the hand is high above the shoulder.
    Vec3 hand = arm.LocalRotation() * -Axis::Up;
    // The arm hangs along -Up, so raised by an angle a its hand is at y = -cos(a). The wave keeps
    // a between 130 and 170 degrees, which puts y between 0.64 and 0.98.
    EXPECT_GT(hand.y, 0.6f);
    EXPECT_NEAR(hand.z, 0, 1e-5f);
    animator.SetBool("isWalking", true);
    Step(12);
    Vec3 walkingHand = arm.LocalRotation() * -Axis::Up;
    // A swing of up to 20 degrees shortens the height by cos(20) at most: 0.64 * 0.94 is about
    // 0.60, still above the limit.
    EXPECT_GT(walkingHand.y, 0.5f) << "still raised";
    EXPECT_GT(std::abs(walkingHand.z), 0.01f) << "and swinging forwards and back";
}

TEST_F(AnimatorTest, TumbleSpinsAndSitHolds) {
    // The body is registered as a limb too, since the tumble turns the whole figure and must be
    // undone afterwards.
    animator.AddLimb(body);
    animator.AddPose(LimbPoses::Tumble(body, "isDead", {360, 0, 0}));
    animator.AddPose(LimbPoses::Hold(leg, "isSitting", {-90, 0, 0}));
    animator.SetBool("isDead", true);
    Step(15);
    // 360 degrees a second for 15 frames is 90, with nothing lost to blending in.
    EXPECT_NEAR(AngleBetween(body.LocalRotation() * Axis::Up, Axis::Up), 90, 0.5f) << "a quarter turn a quarter second";
    Step(15);
    EXPECT_NEAR(AngleBetween(body.LocalRotation() * Axis::Up, Axis::Up), 180, 0.5f);
    animator.SetBool("isDead", false);
    Step();
    // One frame is enough, so the tumble does not fade out as the swing does.
    EXPECT_EQ(body.LocalRotation(), NoRotation);

    animator.SetBool("isSitting", true);
    Step(20);
    EXPECT_NEAR(AngleBetween(leg.LocalRotation() * -Axis::Up, legRest * -Axis::Up), 90, 0.1f);
}

TEST_F(AnimatorTest, LimbsThatAreGoneAreDroppedAndFailingPosesLogged) {
    animator.AddPose(LimbPoses::Swing(arm, "isWalking", 20, 1));
    // A pose that throws is logged and stays in place, so five frames give five errors. That there
    // are no more shows that the pose of the destroyed arm adds none.
    animator.AddPose([](const Animator&) { throw InvalidOperationException("broken pose"); });
    animator.SetBool("isWalking", true);
    arm.Destroy();
    Step(5);
    EXPECT_EQ(log.Count("broken pose"), 5);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(5));
}

}  // namespace
