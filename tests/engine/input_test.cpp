/*
 * Checks that input reported between frames becomes visible at the next BeginFrame, which also
 * works out the press and release edges and the movement since the frame before. Input is static,
 * so each test starts by clearing it.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Reset() can itself leave a release to deliver. The first frame delivers it and the
        // second clears its edge.
        Input::BeginFrame();
        Input::BeginFrame();
    }
};

TEST_F(InputTest, AFrameSeesWhatWasReportedBeforeIt) {
    Input::ReportPress({10, 20});
    EXPECT_FALSE(Input::IsPressed());
    Input::BeginFrame();
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_TRUE(Input::PressedThisFrame());
    EXPECT_EQ(Input::Position(), Vec2(10, 20));

    Input::ReportMove({15, 18});
    Input::ReportMove({25, 18});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PressedThisFrame());
    // Moves within a frame add up: from (10, 20) by way of (15, 18) to (25, 18).
    EXPECT_EQ(Input::MoveDelta(), Vec2(15, -2));
    Input::BeginFrame();
    EXPECT_EQ(Input::MoveDelta(), Vec2(0));

    Input::ReportRelease();
    Input::ReportBack();
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_TRUE(Input::ReleasedThisFrame());
    EXPECT_TRUE(Input::BackThisFrame());
    EXPECT_EQ(Input::Position(), Vec2(25, 18));
}

TEST_F(InputTest, AQuickTapBetweenFramesGivesBothEdges) {
    Input::ReportPress({1, 1});
    Input::ReportRelease();
    Input::BeginFrame();
    EXPECT_TRUE(Input::PressedThisFrame());
    EXPECT_TRUE(Input::ReleasedThisFrame());
    EXPECT_FALSE(Input::IsPressed());
}

TEST_F(InputTest, ResetReleasesAHeldFinger) {
    Input::ReportPress({1, 1});
    Input::BeginFrame();
    Input::ReportMove({5, 5});
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_TRUE(Input::ReleasedThisFrame());
    // The move reported before the reset is dropped.
    EXPECT_EQ(Input::MoveDelta(), Vec2(0));
}
