/*
 * Feeds frame times and drawing figures into FrameStats and checks the summary that Take returns,
 * including that each Take empties the collection for the next report.
 */
#include <gtest/gtest.h>

#include "drive/frame_stats.h"

TEST(FrameStats, PercentilesComeWithinHalfAPercentAndEachReportStartsAfresh) {
    FrameStats stats;
    // A hundred frames of 1..100 ms of logic, each frame 10 ms longer with drawing.
    for (int i = 1; i <= 100; i++) stats.Add(i, i + 10.0);
    FrameStats::Summary summary = stats.Take();
    EXPECT_EQ(summary.frames, 100);
    // The tolerance is relative: 50 may be off by 0.25 and 109 by 0.545. The worst frame is
    // compared exactly.
    for (auto [measured, exact] : {std::pair{summary.logicP50, 50.0},
                                   {summary.logicP99, 99.0},
                                   {summary.frameP50, 60.0},
                                   {summary.frameP99, 109.0}})
        EXPECT_NEAR(measured, exact, exact * 0.005);
    EXPECT_EQ(summary.worst, 110.0) << "the worst frame is kept as it was";

    stats.Add(0, 0.25);
    summary = stats.Take();
    EXPECT_EQ(summary.frames, 1);
    EXPECT_EQ(summary.logicP50, 0) << "no time at all stays no time";
    EXPECT_NEAR(summary.frameP99, 0.25, 0.25 * 0.005);
    // Taking a report with no frames added since the last one is allowed and counts zero.
    EXPECT_EQ(stats.Take().frames, 0);
}

TEST(FrameStats, TheBusiestFrameDrawnIsKeptUntilTheReport) {
    FrameStats stats;
    stats.Add(1, 2, 90, 30000, 12000);
    stats.Add(1, 2, 140, 20000, 15000);
    // A frame added without drawing figures must not lower the maxima.
    stats.Add(1, 2);
    FrameStats::Summary summary = stats.Take();
    EXPECT_EQ(summary.mostDrawCalls, 140);
    EXPECT_EQ(summary.mostTriangles, 30000) << "each figure at its own busiest frame";
    // The second frame has more shadow triangles, 15000, but fewer in total, so its share isn't
    // the one reported.
    EXPECT_EQ(summary.mostTrianglesShadows, 12000) << "the shadow map's share of that same frame";
    stats.Add(1, 2, 10, 100);
    EXPECT_EQ(stats.Take().mostDrawCalls, 10) << "a report starts afresh";
}
