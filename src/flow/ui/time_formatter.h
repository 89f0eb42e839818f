#pragma once

#include <string>

#include "engine/core/date_time.h"

/// The short texts of timers. A duration in seconds is first rounded to the millisecond, halves away from zero; the
/// parts written are the duration's own (hours 0 to 23, minutes and seconds 0 to 59), two digits at least.
namespace Scripts::Utility::Format::TimeFormatter {

inline constexpr const char* DAY_SHORT = "d";
inline constexpr const char* HOUR_SHORT = "h";
inline constexpr const char* MINUTE_SHORT = "m";
inline constexpr const char* SECOND_SHORT = "s";

/// The three largest parts from days down ("01d 02h 03m"), or from hours, minutes ("02m 05s"), or seconds ("07s").
std::string ToShortTime(TimeSpan timeSpan);
std::string ToShortTime(float seconds);
/// At most `maxValueCount` parts, each followed by a blank: days, hours and minutes when not 0, then the seconds even
/// when 0 if room is left ("01h 05s ").
std::string ToShortTime(TimeSpan timeSpan, int maxValueCount);
/// "07.25": seconds and hundredths, cut off; minutes are dropped.
std::string ToFloatSeconds(float seconds);
/// "02:05": minutes and seconds; hours are dropped.
std::string ToFloatMinutes(TimeSpan timeSpan);
std::string ToFloatMinutes(float seconds);

}  // namespace Scripts::Utility::Format::TimeFormatter
