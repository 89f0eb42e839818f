#pragma once

#include <string>

#include "engine/core/date_time.h"

/// The studio's short forms of times. The float forms take seconds, rounded to the millisecond.
namespace Velmora::Utility::StringFormatExtensions::TimeFormatter {

/// "2d 05:03:07", "5h 3m 07s", "3m 07s" or "07s", by the largest part there is.
std::string ToShortTime(TimeSpan span);
std::string ToShortTime(float seconds);
/// The parts asked for, each as the span's own part ("2h" for a day and two hours), joined by spaces;
/// `ToShortTime` when none is asked for.
std::string ToShortTimeWithParameters(TimeSpan span, bool days, bool hours, bool minutes, bool seconds);
/// "07.25": the seconds part and the hundredths, cut off; minutes are dropped.
std::string ToFloatSeconds(float seconds);
/// "03:07": the minutes and seconds parts; hours are dropped.
std::string ToFloatMinutes(TimeSpan span);
std::string ToFloatMinutes(float seconds);

}  // namespace Velmora::Utility::StringFormatExtensions::TimeFormatter
