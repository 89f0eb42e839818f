/*
 * Derives the current time from a saved anchor, a time paired with the boot clock's reading, by
 * adding the seconds that clock has counted since. SetDataForSave restores the anchor, or starts
 * one from the device's UTC clock when the text is empty or unreadable. GetDataForSave moves the
 * anchor to the time it is given.
 */
#include "services/time/time_system_unasleep.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/json/json_serializer.h"

namespace Velmora::Time {

void DateTimeUnasleepData::Annotate(ShapeNotes& notes) {
    notes.Member("Time").StoredAs("DateTime");
}

double TimeSystemUnasleepDevice::GetTimeUnasleep() {
    try {
        return Clock::SinceBoot().TotalSeconds();
    } catch (...) {
        return -1;
    }
}

TimeSystemUnasleep::TimeSystemUnasleep(std::unique_ptr<ITimeSystemUnasleep> bootClock)
    : BaseGetDateTime("SystemUnasleep"),
      _bootClock(bootClock ? std::move(bootClock) : std::make_unique<TimeSystemUnasleepDevice>()) {}

TimeSystemUnasleep::~TimeSystemUnasleep() = default;

DateTimeUnasleepData TimeSystemUnasleep::NewState() {
    return {.Time = Clock::UtcNow(), .Unasleep = _bootClock->GetTimeUnasleep()};
}

void TimeSystemUnasleep::SetDataForSave(const std::string& rawData) {
    if (rawData.empty()) {
        _state = NewState();
        return;
    }
    try {
        _state = JsonSerializer().Read<DateTimeUnasleepData>(rawData);
    } catch (...) {
        _state = NewState();
    }
}

std::string TimeSystemUnasleep::GetDataForSave(::DateTime dateTime) {
    _state = {.Time = dateTime, .Unasleep = _bootClock->GetTimeUnasleep()};
    return JsonSerializer().Write(_state);
}

void TimeSystemUnasleep::TryUpdateDateTime() {
    // An anchor at 500 s and a reading of 560 s add 60 s; a reading of 20 s would give -480, which
    // the clamp turns into 0.
    const double passed = std::max(0.0, _bootClock->GetTimeUnasleep() - _state.Unasleep);
    Succeed(_state.Time + TimeSpan::FromSeconds(passed));
}

}  // namespace Velmora::Time
