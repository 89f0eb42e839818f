#pragma once

#include "engine/scene/component.h"
#include "framework/lifetime/delegate.h"
#include "framework/update/updatable.h"

namespace Dunmarrow::TimeManagement {

enum class TimerStatus { None = 0, InProgress = 1, Stopped = 2 };

/// A countdown that takes part in the per-frame pass while it runs. It starts before its first frame, or when asked.
class Timer : public Component, public IUpdatable {
public:
    /// `realtime` measures with the unscaled clock instead of the game's.
    explicit Timer(float duration = 0, bool realtime = true, bool startNow = false);

    void Start();
    void Stop();

    TimerStatus Status() const { return _status; }
    float StartTime() const { return _startTime; }
    /// Keeps the end time.
    void SetStartTime(float startTime);
    float Duration() const { return _duration; }
    /// Throws `ArgumentException` for a negative duration and keeps the old one.
    void SetDuration(float duration);
    float EndTime() const { return _endTime; }
    void SetEndTime(float endTime);
    /// 0 to 1.
    float Progress() const { return _progress; }
    float TimeLeft() const { return _timeLeft; }

    Multicast<Timer&> Started, Done, Stopped;

    void OnStart() override { Start(); }
    void OnUpdate() override { Refresh(); }

private:
    float Now() const;
    void Refresh();

    TimerStatus _status = TimerStatus::None;
    float _startTime = -1;
    float _duration = 0;
    float _endTime = 0;
    float _progress = 0;
    float _timeLeft = 0;
    bool _realtime = true;
};

}  // namespace Dunmarrow::TimeManagement
