/*
 * Counts a duration down on the scaled or unscaled clock and tells listeners when it starts, is
 * stopped or runs out. Start registers the timer with TimeManager, whose per-frame pass then
 * drives Refresh. The setters refresh too, so changing a time can finish a running timer at once.
 * Running out raises Done, not Stopped.
 */
#include "framework/update/timer.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "framework/update/time_manager.h"

namespace Dunmarrow::TimeManagement {

Timer::Timer(float duration, bool realtime, bool startNow) : _realtime(realtime) {
    SetDuration(duration);
    if (startNow) Start();
}

float Timer::Now() const {
    return float(_realtime ? FrameTime::UnscaledNow() : FrameTime::Now());
}

void Timer::Start() {
    _startTime = Now();
    _endTime = _startTime + _duration;
    TimeManager::AddUpdatable(*this);
    _status = TimerStatus::InProgress;
    Started(*this);
}

void Timer::Stop() {
    TimeManager::RemoveUpdatable(*this);
    _status = TimerStatus::Stopped;
    Stopped(*this);
}

void Timer::SetStartTime(float startTime) {
    _duration = _endTime - startTime;
    _startTime = startTime;
    Refresh();
}

void Timer::SetDuration(float duration) {
    if (duration < 0) throw ArgumentException("A timer's duration cannot be negative.");
    _duration = duration;
    _endTime = _startTime + duration;
    Refresh();
}

void Timer::SetEndTime(float endTime) {
    _endTime = endTime;
    _duration = endTime - _startTime;
    Refresh();
}

void Timer::Refresh() {
    // The initial start of -1 marks a timer that has not started, so the constructor's SetDuration
    // ends here.
    if (_startTime < 0) return;
    // A new start or end time can make the duration negative, and std::clamp needs an upper bound
    // no lower than 0. Started at 10 with duration 4, at time 11 this gives 3 left and progress
    // 0.25.
    _timeLeft = std::clamp(_endTime - Now(), 0.f, std::max(_duration, 0.f));
    // A timer of no duration is over as soon as it is asked.
    _progress = _duration > 0 ? 1 - _timeLeft / _duration : 1;
    if (_progress >= 1 && _status == TimerStatus::InProgress) {
        Done(*this);
        _status = TimerStatus::Stopped;
        TimeManager::RemoveUpdatable(*this);
    }
}

}  // namespace Dunmarrow::TimeManagement
