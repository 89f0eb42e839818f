/*
 * Checks that a curve blends linearly between neighbouring keys, holds its end values outside them
 * and gives 0 without keys.
 */
#include <gtest/gtest.h>

#include "engine/core/curve.h"

TEST(Curve, InterpolatesBetweenKeysAndIsLevelBeyond) {
    const Curve curve{{0, 1}, {1, 3}, {3, 0}};
    // At 2, halfway from (1, 3) to (3, 0), the blend gives 1.5.
    for (auto [time, value] : {std::pair{-1.f, 1.f}, {0.f, 1.f}, {0.5f, 2.f}, {1.f, 3.f}, {2.f, 1.5f}, {9.f, 0.f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << "time " << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(Curve({{2, 5}}).Evaluate(0), 5);
}
