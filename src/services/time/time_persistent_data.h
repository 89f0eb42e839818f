#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/reflect/describe.h"

namespace Velmora::Time {

/// The game clock's record in the preference store.
struct PersistentData {
    /// The debug offset added to everything the clock reports.
    TimeSpan Shift;
    /// Each time source's own state, by source name; only sources that keep one.
    std::map<std::string, std::string> DateTimeDatas;
    /// The unshifted clock time at the last quit.
    DateTime LastQuitDateTime;
    /// The start of the next game day; only its date counts.
    DateTime NextMidNightData;
    /// Real play time over all sessions, in seconds.
    float GlobalGameTime = 0;
};
BOOST_DESCRIBE_STRUCT(PersistentData, (), (Shift, DateTimeDatas, LastQuitDateTime, NextMidNightData, GlobalGameTime))

}  // namespace Velmora::Time
