/*
 * Pins down what RandomGenerator promises: exact numbers for a seed, a state that can be saved by
 * copying, and the limits of its ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

TEST(RandomGenerator, GivesTheSameSequenceForASeedOnEveryMachine) {
    // Fixed numbers: a change of algorithm would change every recorded run.
    RandomGenerator random(42);
    EXPECT_EQ(random.Next(), 13679457532755275413ull);
    EXPECT_EQ(random.Next(), 2949826092126892291ull);
    RandomGenerator again(42), other(43);
    // Two draws bring this generator level with the first one, so their third numbers must agree.
    again.Next(), again.Next();
    EXPECT_EQ(again.Next(), random.Next());
    EXPECT_NE(other.Next(), RandomGenerator(42).Next());
}

TEST(RandomGenerator, RestoresFromACopy) {
    RandomGenerator random(7);
    random.Next();
    const RandomGenerator saved = random;
    std::vector<int> first, second;
    for (int i = 0; i < 5; i++) first.push_back(random.Range(0, 100));
    random = saved;
    for (int i = 0; i < 5; i++) second.push_back(random.Range(0, 100));
    EXPECT_EQ(first, second);
}

TEST(RandomGenerator, StaysInItsRanges) {
    RandomGenerator random(1);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; i++) {
        const int n = random.Range(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
        // The upper bound of an integer range is excluded, so 2 is the last value that can come
        // up.
        sawMin |= n == -3, sawLast |= n == 2;
        const float f = random.Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.Range(5, 1), 5);
}
