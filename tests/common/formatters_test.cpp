/*
 * Checks the text that the currency and time formatters make, mostly through tables of input and
 * expected output. The rows sit at the borders where the form changes, such as 999.5 and 1000, or
 * 59 seconds and one minute.
 */
#include <gmock/gmock.h>

#include <limits>

#include "common/utility/currency_formatter.h"
#include "common/utility/time_formatter.h"

using namespace Velmora::Utility::StringFormatExtensions;

TEST(CurrencyFormatter, ShortensByPowersOfAThousandRoundingDecimalHalvesAwayFromZero) {
    // The unit is chosen before rounding: 999999 / 1000 = 999.999 rounds to 1000 and stays in K
    // instead of becoming 1M.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},
        {12, "12"},
        {998.5, "999"},
        {999, "999"},
        {999.5, "1000"},
        {1000, "1K"},
        {1049, "1K"},
        {1050, "1.1K"},
        {1150, "1.2K"},  // 1.15 is a little below in binary; its decimal half still rounds up
        {1250, "1.3K"},
        {1500, "1.5K"},
        {999999, "1000K"},
        {2'000'000, "2M"},
        {double(std::numeric_limits<int>::max()), "2.1B"},
        {3.25e12, "3.3T"},
        {1.5e15, "1.5aa"},
        {1e18, "1bb"},
        {4.2e90, "4.2zz"},
        {1e93, "1.00E+093"},
        {1.2345e100, "1.23E+100"},
        {-12.5, "-13"},
    };
    // After T come doubled letters, one per factor of a thousand, from aa at 1e15 to zz at 1e90.
    // From 1e93 on the text turns to exponent form.
    for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyFormatter::ToShortCurrency(value), text) << value;
    // Whole numbers and floats, here and below, follow the same rules as doubles.
    EXPECT_EQ(CurrencyFormatter::ToShortCurrency(1050), "1.1K");
    EXPECT_EQ(CurrencyFormatter::ToShortCurrency(1500.f), "1.5K");
}

TEST(TimeFormatter, ShortTimesShowTheLargestPartThereIs) {
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan::FromSeconds(7), "07s"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromMinutes(1), "1m 00s"},
        {TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(7), "3m 07s"},
        {TimeSpan::FromHours(1), "1h 0m 00s"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(7), "5h 3m 07s"},
        {TimeSpan::FromDays(1), "1d 00:00:00"},
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(7),
         "2d 05:03:07"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeFormatter::ToShortTime(span), text) << text;
    // Rounds to 60.000 seconds before the split into parts, hence a full minute.
    EXPECT_EQ(TimeFormatter::ToShortTime(59.9996f), "1m 00s");  // to the millisecond
}

TEST(TimeFormatter, PartsAskedForAreTheSpansOwnParts) {
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(5);
    // The span is 26 hours in total, but the hours part is 2 because the day is left out, not
    // converted.
    EXPECT_EQ(TimeFormatter::ToShortTimeWithParameters(span, false, true, false, false), "2h");
    EXPECT_EQ(TimeFormatter::ToShortTimeWithParameters(span, true, true, true, true), "1d 2h 0m 05s");
    // With no part selected the usual short form is used.
    EXPECT_EQ(TimeFormatter::ToShortTimeWithParameters(span, false, false, false, false), "1d 02:00:05");
}

TEST(TimeFormatter, FloatFormsDropTheLargerParts) {
    // Digits past the hundredths are cut, not rounded: 7.259 gives 07.25.
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(7.259f), "07.25");
    // 75 seconds are 1 minute 15, and the minute is dropped; the last check drops two hours the
    // same way.
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(75), "15.00");
    EXPECT_EQ(TimeFormatter::ToFloatMinutes(187), "03:07");
    EXPECT_EQ(TimeFormatter::ToFloatMinutes(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3)), "03:00");
}
