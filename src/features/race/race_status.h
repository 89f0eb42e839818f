#pragma once

#include <string>

#include "engine/core/date_time.h"

/// Where a race stands at the moment it was taken: the time left before its deadline and whether it has begun or
/// ended.
struct RaceStatus {
    /// Deadline minus now; zero when the race has no deadline or its deadline does not read as a date.
    TimeSpan timeLeft;
    std::string startDate, targetDate, endDate;
    bool isRaceStarted = false;
    bool isTimeLeft = false;
    /// A started race whose time is up counts as ended even before its end is recorded.
    bool isRaceEnded = false;
};
