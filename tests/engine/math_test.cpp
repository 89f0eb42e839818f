/*
 * Pins down the numeric rules of the math helpers: rounding, Euler angles, look rotations and
 * small scalar functions. Rotations are compared through one shared helper, because different
 * quaternions and different angle triples can stand for the same turn.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/math.h"

namespace {

// A unit quaternion and its negation describe the same rotation, so a dot product of 1 or -1 is
// accepted. Both arguments must have unit length for this to hold.
void ExpectSameRotation(Quat a, Quat b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << "rotations differ";
}

}  // namespace

TEST(RoundToInt, RoundsHalvesToEvenAndSaturates) {
    for (auto [value, expected] : {std::pair{0.5f, 0},
                                   {1.5f, 2},
                                   {2.5f, 2},
                                   {-0.5f, 0},
                                   {-1.5f, -2},
                                   {-2.5f, -2},
                                   {2.4999f, 2},
                                   {2.5001f, 3},
                                   {1e20f, INT_MAX},
                                   {-1e20f, INT_MIN},
                                   {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), expected) << "value " << value;
}

TEST(Euler, AppliesYawThenPitchThenRollInDegrees) {
    // Positive yaw turns forward to the right, positive pitch turns it down.
    const Vec3 yawed = Euler(0, 90, 0) * Axis::Forward;
    EXPECT_NEAR(yawed.x, 1, 1e-6);
    const Vec3 pitched = Euler(90, 0, 0) * Axis::Forward;
    EXPECT_NEAR(pitched.y, -1, 1e-6);
    ExpectSameRotation(Euler(10, 20, 30),
                       AngleAxis(20, Axis::Up) * AngleAxis(10, Axis::Right) * AngleAxis(30, Axis::Forward));
}

TEST(Euler, ReadsBackEachAngleIn0To360) {
    for (Vec3 angles :
         {Vec3(0), Vec3(10, 20, 30), Vec3(-10, -20, -30), Vec3(80, 350, 180), Vec3(0, 360, 0), Vec3(45, 400, -90)}) {
        // The angles need not come back as they went in: a yaw of 400 must read below 360. So the
        // loop compares the range and the resulting rotation, not the numbers.
        const Vec3 read = EulerAngles(Euler(angles));
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_GE(read[axis], 0);
            EXPECT_LT(read[axis], 360);
        }
        ExpectSameRotation(Euler(read), Euler(angles));
    }
    const Vec3 read = EulerAngles(Euler(-10, -20, -30));
    EXPECT_NEAR(read.x, 350, 1e-3);
    EXPECT_NEAR(read.y, 340, 1e-3);
    EXPECT_NEAR(read.z, 330, 1e-3);
    // Straight down, where yaw and roll share an axis, still gives back the same rotation.
    ExpectSameRotation(Euler(EulerAngles(Euler(90, 30, 20))), Euler(90, 30, 20));
}

TEST(LookRotation, PointsForwardAlongTheDirection) {
    // Straight up is the special case here: it is parallel to the up axis, so a cross product of
    // the two vanishes.
    for (Vec3 direction : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(3, -2, 5)}) {
        const Vec3 forward = LookRotation(direction) * Axis::Forward;
        EXPECT_NEAR(glm::length(forward - Normalized(direction)), 0, 1e-5);
    }
    ExpectSameRotation(LookRotation(Vec3(0)), NoRotation);
}

TEST(Angles, WrapAndMeasure) {
    EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(SignedDegrees(270), -90);
    EXPECT_FLOAT_EQ(AngleBetween(Axis::Forward, Axis::Right), 90);
    // A zero vector forms no angle with anything; the answer must be 0, not NaN.
    EXPECT_FLOAT_EQ(AngleBetween(Vec3(0), Axis::Right), 0);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // An empty range would divide by zero, so 0 is the required result.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(MoveTowards(0.f, 10.f, 3.f), 3);
    // A step of 3 from 9 would reach 12, so it must stop at the target.
    EXPECT_FLOAT_EQ(MoveTowards(9.f, 10.f, 3.f), 10);
}
