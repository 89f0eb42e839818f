/*
 * Turns durations into display text, either as parts with short unit suffixes or as fixed two-part
 * clocks. The overloads that take float seconds go through `FromSeconds` first, so they work on
 * whole milliseconds.
 */
#include "flow/ui/time_formatter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Scripts::Utility::Format::TimeFormatter {

namespace {

// Rounding can carry into the next unit: 59.9996 becomes 60000 ms, one full minute.
TimeSpan FromSeconds(float seconds) {
    return TimeSpan::FromMilliseconds(std::round(double(seconds) * 1000));
}

/// Two digits at least, a minus sign in front of a negative part ("-05").
std::string Digits(int value) {
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

std::string Part(int value, const char* unit) {
    return Digits(value) + unit;
}

}  // namespace

std::string ToShortTime(TimeSpan timeSpan) {
    const int days = timeSpan.Days(), hours = timeSpan.Hours(), minutes = timeSpan.Minutes(),
              seconds = timeSpan.Seconds();
    // Zero parts below the largest are kept, and seconds are dropped once there are days. A
    // negative span passes none of these tests, so -65 seconds shows only its seconds part, "-05"
    // with the unit.
    if (days > 0) return Part(days, DAY_SHORT) + " " + Part(hours, HOUR_SHORT) + " " + Part(minutes, MINUTE_SHORT);
    if (hours > 0)
        return Part(hours, HOUR_SHORT) + " " + Part(minutes, MINUTE_SHORT) + " " + Part(seconds, SECOND_SHORT);
    if (minutes > 0) return Part(minutes, MINUTE_SHORT) + " " + Part(seconds, SECOND_SHORT);
    return Part(seconds, SECOND_SHORT);
}

std::string ToShortTime(float seconds) {
    return ToShortTime(FromSeconds(seconds));
}

std::string ToShortTime(TimeSpan timeSpan, int maxValueCount) {
    // One builder for every call: timers format each frame, and only on the main thread.
    static std::string builder;
    builder.clear();
    auto append = [&](int value, const char* unit) {
        builder += Part(value, unit);
        builder += ' ';
        maxValueCount--;
    };
    // Unlike the overload without a count, this skips zero parts above the seconds: 1 h 0 min 5 s
    // with a count of 2 gives hours and seconds. Each part leaves a space behind it, the last
    // included, and a count of 0 gives an empty string.
    if (maxValueCount > 0 && timeSpan.Days() > 0) append(timeSpan.Days(), DAY_SHORT);
    if (maxValueCount > 0 && timeSpan.Hours() > 0) append(timeSpan.Hours(), HOUR_SHORT);
    if (maxValueCount > 0 && timeSpan.Minutes() > 0) append(timeSpan.Minutes(), MINUTE_SHORT);
    if (maxValueCount > 0) append(timeSpan.Seconds(), SECOND_SHORT);
    return builder;
}

std::string ToFloatSeconds(float seconds) {
    // A duration pattern writes the parts without their sign.
    const TimeSpan span = FromSeconds(seconds);
    // Cut, not rounded: 1.239 seconds gives 23. Whole minutes are left out, so 65.5 seconds reads
    // "05.50".
    const int hundredths =
        int(std::llabs(span.Ticks() % TimeSpan::TicksPerSecond) / (TimeSpan::TicksPerMillisecond * 10));
    return fmt::format("{:02}.{:02}", std::abs(span.Seconds()), hundredths);
}

std::string ToFloatMinutes(TimeSpan timeSpan) {
    // Hours are left out, so 3725 seconds reads "02:05".
    return fmt::format("{:02}:{:02}", std::abs(timeSpan.Minutes()), std::abs(timeSpan.Seconds()));
}

std::string ToFloatMinutes(float seconds) {
    return ToFloatMinutes(FromSeconds(seconds));
}

}  // namespace Scripts::Utility::Format::TimeFormatter
