/*
 * Turns spans and float seconds into short display texts. Float input first becomes a span of
 * whole milliseconds, and the parts are read from that span, so rounding has already carried into
 * the larger parts before anything is printed.
 */
#include "common/utility/time_formatter.h"

#include <fmt/format.h>

#include <cmath>

namespace Velmora::Utility::StringFormatExtensions::TimeFormatter {

namespace {

// Rounding comes before the split into parts: 59.9996 seconds becomes 60000 ms and prints as "1m
// 00s", not "59s".
TimeSpan FromSeconds(float seconds) {
    return TimeSpan::FromMilliseconds(std::round(double(seconds) * 1000));
}

}  // namespace

std::string ToShortTime(TimeSpan span) {
    if (span.Days() > 0)
        return fmt::format("{}d {:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    if (span.Hours() > 0) return fmt::format("{}h {}m {:02}s", span.Hours(), span.Minutes(), span.Seconds());
    if (span.Minutes() > 0) return fmt::format("{}m {:02}s", span.Minutes(), span.Seconds());
    return fmt::format("{:02}s", span.Seconds());
}

std::string ToShortTime(float seconds) {
    return ToShortTime(FromSeconds(seconds));
}

std::string ToShortTimeWithParameters(TimeSpan span, bool days, bool hours, bool minutes, bool seconds) {
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
    if (days) add(fmt::format("{}d", span.Days()));
    if (hours) add(fmt::format("{}h", span.Hours()));
    if (minutes) add(fmt::format("{}m", span.Minutes()));
    if (seconds) add(fmt::format("{:02}s", span.Seconds()));
    return text.empty() ? ToShortTime(span) : text;
}

std::string ToFloatSeconds(float seconds) {
    const TimeSpan span = FromSeconds(seconds);
    // Whole milliseconds within the second, then an integer division that cuts: 7.259 seconds
    // gives 259, then 25, so the text is "07.25".
    const int hundredths = int(span.Ticks() / TimeSpan::TicksPerMillisecond % 1000) / 10;
    return fmt::format("{:02}.{:02}", span.Seconds(), hundredths);
}

std::string ToFloatMinutes(TimeSpan span) {
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string ToFloatMinutes(float seconds) {
    return ToFloatMinutes(FromSeconds(seconds));
}

}  // namespace Velmora::Utility::StringFormatExtensions::TimeFormatter
