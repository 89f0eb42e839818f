/*
 * Checks how FrameClock cuts frames of uneven length into fixed physics steps and what FrameTime
 * reports meanwhile. StepsOf plays one frame: BeginFrame adds its length, then BeginStep answers
 * true for each step due, and EndStep closes it. The clock's state is static, so the fixture
 * resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_clock.h"
#include "engine/core/frame_time.h"

namespace {

int StepsOf(double seconds) {
    FrameClock::BeginFrame(seconds);
    int steps = 0;
    while (FrameClock::BeginStep()) {
        EXPECT_FLOAT_EQ(FrameTime::Delta(), FrameTime::PhysicsStep);
        FrameClock::EndStep();
        steps++;
    }
    return steps;
}

}  // namespace

class FrameTimeTest : public testing::Test {
protected:
    void SetUp() override { FrameClock::Reset(); }
    void TearDown() override { FrameClock::Reset(); }
};

TEST_F(FrameTimeTest, ASteadySixtyHertzHasOneStepEveryFrame) {
    for (int frame = 0; frame < 600; frame++) ASSERT_EQ(StepsOf(1.0 / 60), 1) << "frame " << frame;
    EXPECT_EQ(FrameTime::Count(), 600);
    EXPECT_NEAR(FrameTime::Now(), 10, 1e-9);
    EXPECT_EQ(StepsOf(1.0 / 30), 2);
    // Each frame is half a step long; the remainder carries over, so the two together give one
    // step.
    EXPECT_EQ(StepsOf(1.0 / 120) + StepsOf(1.0 / 120), 1);
}

TEST_F(FrameTimeTest, ScaledTimeIsClampedAfterAStallButUnscaledTimeIsNot) {
    StepsOf(5);
    EXPECT_FLOAT_EQ(FrameTime::Delta(), float(FrameClock::LongestFrame));
    EXPECT_FLOAT_EQ(FrameTime::UnscaledDelta(), 5);
    EXPECT_DOUBLE_EQ(FrameTime::UnscaledNow(), 5);
    EXPECT_NEAR(FrameTime::Now(), FrameClock::LongestFrame, 1e-9);
}

TEST_F(FrameTimeTest, TheScaleSlowsScaledTimeAndItsSteps) {
    FrameTime::SetScale(0.5f);
    // At half scale, two frames add up to one step of scaled time.
    EXPECT_EQ(StepsOf(1.0 / 60) + StepsOf(1.0 / 60), 1);
    EXPECT_FLOAT_EQ(FrameTime::Delta(), 0.5f / 60);
    EXPECT_FLOAT_EQ(FrameTime::UnscaledDelta(), 1.f / 60);
    FrameTime::SetScale(0);
    EXPECT_EQ(StepsOf(1.0 / 60), 0);
    // A negative scale is held at 0, so time cannot run backwards.
    FrameTime::SetScale(-3);
    EXPECT_EQ(FrameTime::Scale(), 0);
}
