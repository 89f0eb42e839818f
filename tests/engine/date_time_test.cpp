/*
 * Checks the calendar arithmetic, text forms and zone conversions of DateTime and TimeSpan. Tests
 * whose results depend on the device's zone first construct a LocalOffset, which installs a manual
 * clock with a fixed offset until the end of the scope. Expected values are mostly given in ticks,
 * ten million to the second, so that a loss of one tick shows.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"

namespace {

/// Puts the device an hour east of UTC, or wherever the test says, for as long as it lives.
struct LocalOffset {
    explicit LocalOffset(TimeSpan offset = TimeSpan::FromHours(1)) {
        Clock::Install(std::make_unique<ManualClock>(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc), offset));
    }
    // The clock is installed for the whole process, so the fixed offset would otherwise carry over
    // into later tests.
    ~LocalOffset() { Clock::Install(nullptr); }
};

constexpr std::int64_t Tick = 1;

}  // namespace

TEST(DateTime, CountsTicksFromYearOneOnTheGregorianCalendar) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch().Ticks());
    // 23:59:59 is the first tick of the last second, so the rest of that second is added to reach
    // the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + TimeSpan::TicksPerSecond - 1, DateTime::MaxValue().Ticks());
    // Days of the week count from Sunday as 0, which makes this Tuesday a 2.
    EXPECT_EQ(DateTime(2026, 12, 29).DayOfWeek(), 2);
    // 2000 divides by 400 and has a 29 February; 1900 divides only by 100 and has none.
    EXPECT_EQ(DateTime(2000, 3, 1) - DateTime(2000, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(1900, 3, 1) - DateTime(1900, 2, 28), TimeSpan::FromDays(1));

    // Every day of four centuries, leap rules and all, comes back as the same year, month and day.
    for (DateTime day(1600, 1, 1); day < DateTime(2401, 1, 1); day += TimeSpan::FromDays(1)) {
        DateTime rebuilt(day.Year(), day.Month(), day.Day());
        // ASSERT ends the loop at the first mismatch, which could otherwise repeat for hundreds of
        // thousands of days.
        ASSERT_EQ(rebuilt, day) << day.ToRoundTripString();
    }
    DateTime last = DateTime::MaxValue();
    EXPECT_EQ(std::tuple(last.Year(), last.Month(), last.Day(), last.Hour(), last.Minute(), last.Second()),
              std::tuple(9999, 12, 31, 23, 59, 59));
}

TEST(DateTime, RefusesDaysAndTimesThatDoNotExist) {
    // Each row breaks one field, and the constructor refuses it instead of carrying over: 31 April
    // does not become 1 May, nor hour 24 the next midnight.
    for (auto [year, month, day, hour] : {std::array{2023, 2, 29, 0},
                                          {1900, 2, 29, 0},
                                          {2026, 4, 31, 0},
                                          {2026, 13, 1, 0},
                                          {0, 1, 1, 0},
                                          {10000, 1, 1, 0},
                                          {2026, 1, 1, 24}})
        EXPECT_THROW(DateTime(year, month, day, hour), OutOfRangeException) << year << "-" << month << "-" << day;
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    // One tick beyond either end throws instead of wrapping around.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(Tick), OutOfRangeException);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(Tick), OutOfRangeException);
}

TEST(DateTime, WritesTheRoundTripAndTrimmedForms) {
    // Minus 330 minutes is -05:30: the sign is written once, for hours and minutes together.
    LocalOffset offset(TimeSpan::FromMinutes(-330));
    // 1,230,000 ticks are 0.123 s. The round-trip form pads the fraction to seven digits, the
    // trimmed form drops its trailing zeros.
    DateTime moment = DateTime(2026, 12, 29, 8, 5, 3, DateTimeKind::Utc) + TimeSpan(1'230'000);
    EXPECT_EQ(moment.ToRoundTripString(), "2026-12-29T08:05:03.1230000Z");
    EXPECT_EQ(moment.ToTrimmedIsoString(), "2026-12-29T08:05:03.123Z");
    // WithKind relabels the time without converting it: the hour stays 8 and only the suffix
    // changes.
    EXPECT_EQ(moment.WithKind(DateTimeKind::Local).ToRoundTripString(), "2026-12-29T08:05:03.1230000-05:30");
    EXPECT_EQ(DateTime(2026, 12, 29, 8, 5, 3).ToTrimmedIsoString(), "2026-12-29T08:05:03");
    EXPECT_EQ(DateTime(2026, 12, 29, 8, 5, 3).ToRoundTripString(), "2026-12-29T08:05:03.0000000");
}

TEST(DateTime, ParsesWhatItWritesAndConvertsOffsetsToLocalTime) {
    LocalOffset offset;
    struct Case {
        std::string_view text;
        DateTime expected;
        DateTimeKind kind;
    };
    const DateTime morning(2026, 12, 29, 8, 5, 3);
    for (const Case& c : {
             // The suffix decides the kind: Z gives Utc, an offset gives Local, neither gives
             // Unspecified. 08:05:03+03:00 is 05:05:03 in UTC and 06:05:03 on this device, two
             // hours before the written time. Digits past the seventh are cut, not rounded:
             // .123456789 gives 1,234,567 ticks.
             Case{"2026-12-29T08:05:03.1234567Z", morning + TimeSpan(1'234'567), DateTimeKind::Utc},
             Case{"2026-12-29T08:05:03.5", morning + TimeSpan(5'000'000), DateTimeKind::Unspecified},
             Case{"2026-12-29T08:05:03", morning, DateTimeKind::Unspecified},
             Case{"2026-12-29", morning.Date(), DateTimeKind::Unspecified},
             Case{"2026-12-29T08:05:03+03:00", morning - TimeSpan::FromHours(2), DateTimeKind::Local},
             Case{"2026-12-29T08:05:03.123456789Z", morning + TimeSpan(1'234'567), DateTimeKind::Utc},
         }) {
        DateTime parsed = DateTime::Parse(c.text);
        // Ticks and kind are compared separately because two DateTimes of different kinds can be
        // equal.
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    for (DateTime written : {morning.WithKind(DateTimeKind::Utc) + TimeSpan(7), morning.WithKind(DateTimeKind::Local),
                             DateTime::MaxValue(), DateTime::MinValue()}) {
        EXPECT_EQ(DateTime::Parse(written.ToRoundTripString()), written) << written.ToRoundTripString();
        EXPECT_EQ(DateTime::Parse(written.ToTrimmedIsoString()).Kind(), written.Kind());
    }
}

TEST(DateTime, RefusesTextThatIsNotADate) {
    for (std::string_view text : {"", "2026-02-30", "2026-12-29T25:00:00", "2026-12-29T08:05:03.Z", "29/12/2026",
                                  "2026-12-29T08:05:03Zjunk", "2026-12-29T08:05:03+15:00", "2026-1-29", "0000-01-01"}) {
        // A well-formed date that does not exist, such as 30 February, is a FormatException here,
        // although the constructor reports it as OutOfRangeException.
        EXPECT_THROW(DateTime::Parse(text), FormatException) << text;
        DateTime untouched(5);
        EXPECT_FALSE(DateTime::TryParse(text, untouched)) << text;
    }
}

TEST(DateTime, ConvertsThroughTheDeviceOffset) {
    LocalOffset offset;
    // 23:30 UTC is 00:30 an hour further east, so the conversion has to move the day as well.
    DateTime utc(2026, 6, 1, 23, 30, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(std::tuple(local.Day(), local.Hour(), local.Kind()), std::tuple(2, 0, DateTimeKind::Local));
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as local on the way to UTC and as UTC on the way back.
    DateTime unspecified(2026, 6, 1, 12, 0, 0);
    // Noon taken as local time is 11:00 in UTC; taken as UTC it is 13:00 on the device.
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 11);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 13);
    // An hour before the minimum cannot be represented, so the conversion stays at the minimum
    // instead of throwing.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST(DateTime, ReadsHttpDates) {
    DateTime date = DateTime::ParseHttpDate("Tue, 29 Dec 2026 08:05:03 GMT");
    EXPECT_EQ(date, DateTime(2026, 12, 29, 8, 5, 3));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    // The weekday has to agree with the date, so Monday is refused for this Tuesday. Month names
    // are the English ones, and the GMT at the end is required.
    for (std::string_view text : {"Mon, 29 Dec 2026 08:05:03 GMT", "Tue, 29 Dez 2026 08:05:03 GMT",
                                  "Tue, 29 Dec 2026 08:05:03", "Tue, 32 Dec 2026 08:05:03 GMT", "2026-12-29"})
        EXPECT_THROW(DateTime::ParseHttpDate(text), FormatException) << text;
}

TEST(TimeSpan, WritesAndReadsTheConstantForm) {
    struct Case {
        std::int64_t ticks;
        std::string_view text;
    };
    // Days and fraction are written only when they are not zero, and one sign covers the whole
    // span. A day, two hours and 5,000,000 ticks, half a second, give 1.02:00:00.5000000.
    for (auto [ticks, text] :
         {Case{0, "00:00:00"}, Case{TimeSpan::TicksPerSecond * 75, "00:01:15"},
          Case{TimeSpan::TicksPerDay + TimeSpan::TicksPerHour * 2 + 5'000'000, "1.02:00:00.5000000"},
          Case{-Tick, "-00:00:00.0000001"}, Case{-TimeSpan::TicksPerDay * 3, "-3.00:00:00"}}) {
        EXPECT_EQ(TimeSpan(ticks).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text).Ticks(), ticks) << text;
    }
    // A lone number means days, and two parts mean hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("2").Ticks(), 2 * TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::Parse("01:30").Ticks(), 90 * TimeSpan::TicksPerMinute);
    // The smallest 64-bit value has no positive counterpart, so it cannot be written by negating
    // it first.
    EXPECT_EQ(TimeSpan(std::numeric_limits<std::int64_t>::min()).ToString(), "-10675199.02:48:05.4775808");
    for (std::string_view text : {"", "1:60:00", "24:00:00", "00:00:00.", "abc", "1.2.3"})
        EXPECT_THROW(TimeSpan::Parse(text), FormatException) << text;
}

TEST(TimeSpan, MeasuresSecondsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    // Seconds() is the whole part cut towards zero, so -2.5 gives -2 and not -3.
    EXPECT_EQ(TimeSpan::FromSeconds(-2.5).Seconds(), -2);
    // A span too long for 64-bit ticks and a value that is no number fail with different
    // exceptions.
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), OutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
}
