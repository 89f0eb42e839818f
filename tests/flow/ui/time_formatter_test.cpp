/*
 * Checks the text forms of a time span: a short form that picks its own parts, a short form held
 * to a given count of parts, and the float forms with fixed parts. Most cases are rows of a span
 * and its text, and the text is also the failure message, so a failing row names itself.
 */
#include <gmock/gmock.h>

#include "flow/ui/time_formatter.h"

using namespace Scripts::Utility::Format;

namespace {

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(TimeSpan::FromDays(days).Ticks() + TimeSpan::FromHours(hours).Ticks() +
                    TimeSpan::FromMinutes(minutes).Ticks() + seconds * TimeSpan::TicksPerSecond);
}

}  // namespace

TEST(TimeFormatter, ShortTimeWritesTheLargestPartsWithTwoDigits) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    for (auto [span, text] : {Case{Span(1, 2, 3, 4), "01d 02h 03m"},
                              {Span(0, 1, 2, 3), "01h 02m 03s"},
                              {Span(0, 0, 2, 5), "02m 05s"},
                              {Span(0, 0, 0, 7), "07s"},
                              {Span(0, 0, 1, 0), "01m 00s"},
                              {Span(0, 1, 0, 0), "01h 00m 00s"},
                              {Span(1, 0, 0, 0), "01d 00h 00m"},
                              {Span(0, 0, 0, 0), "00s"},
                              {Span(0, 0, 0, -5), "-05s"},
                              {Span(12, 0, 0, 0), "12d 00h 00m"}})
        EXPECT_EQ(TimeFormatter::ToShortTime(span), text) << text;
}

TEST(TimeFormatter, ShortTimeOfSecondsRoundsToTheMillisecondFirst) {
    // At millisecond precision 59.9996 becomes 60.000, which is a full minute, while 59.9994
    // becomes 59.999 and its fraction is then cut off.
    EXPECT_EQ(TimeFormatter::ToShortTime(59.9996f), "01m 00s");
    EXPECT_EQ(TimeFormatter::ToShortTime(59.9994f), "59s");
    EXPECT_EQ(TimeFormatter::ToShortTime(3723.f), "01h 02m 03s");
}

TEST(TimeFormatter, ShortTimeWithACountKeepsItsTrailingBlank) {
    struct Case {
        TimeSpan span;
        int count;
        const char* text;
    };
    // Parts that are zero are skipped and do not use up the count: with 2, one hour and five
    // seconds gives "01h 05s ". A zero span still writes its seconds, and a count of 0 writes
    // nothing.
    for (auto [span, count, text] : {Case{Span(0, 1, 2, 3), 2, "01h 02m "},
                                     {Span(0, 1, 0, 5), 2, "01h 05s "},
                                     {Span(0, 0, 0, 0), 2, "00s "},
                                     {Span(1, 1, 1, 1), 1, "01d "},
                                     {Span(1, 1, 1, 1), 0, ""},
                                     {Span(1, 1, 1, 1), 4, "01d 01h 01m 01s "},
                                     {Span(1, 0, 0, 9), 3, "01d 09s "}})
        EXPECT_EQ(TimeFormatter::ToShortTime(span, count), text) << text;
}

TEST(TimeFormatter, FloatFormsDropTheLargerParts) {
    // The whole minute in 67.25 is dropped, which leaves 7.25. 3.999 is cut to two decimals, as
    // rounding would give 04.00.
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(67.25f), "07.25");
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(3.999f), "03.99");
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(0), "00.00");
    EXPECT_EQ(TimeFormatter::ToFloatMinutes(Span(0, 1, 2, 5)), "02:05");
    EXPECT_EQ(TimeFormatter::ToFloatMinutes(65.f), "01:05");
}
