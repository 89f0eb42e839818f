/*
 * Swaps the clock behind Clock's static calls for a manual one and back, checking what they report
 * each time.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"

TEST(Clock, AnInstalledClockReplacesTheSystemsUntilItIsRemoved) {
    auto manual = std::make_unique<ManualClock>(DateTime(5'000'000'000, DateTimeKind::Utc));
    // Install takes the pointer over, so this reference is what the test has left to set the time
    // with.
    ManualClock& clock = *manual;
    Clock::Install(std::move(manual));
    clock.SetUtc(DateTime(6'000'000'000));
    EXPECT_EQ(Clock::UtcNow().Ticks(), 6'000'000'000);
    // The time was set without a kind, yet is reported as UTC.
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::SinceBoot(), TimeSpan::FromHours(1));

    Clock::Install(nullptr);
    // The system's clocks: after 2001 in UTC, a boot some time ago, an offset within a day.
    EXPECT_GT(Clock::UtcNow().Ticks(), DateTime::UnixEpoch().Ticks() + 31 * 365 * TimeSpan::TicksPerDay);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GT(Clock::SinceBoot().Ticks(), 0);
    EXPECT_LT(std::abs(Clock::Device().LocalOffset().Ticks()), TimeSpan::TicksPerDay);
    const double before = Clock::Device().RealSeconds();
    // Two readings may be equal, but never run backwards.
    EXPECT_GE(Clock::Device().RealSeconds(), before);
}
