#pragma once

#include <string>

#include "engine/core/object.h"
#include "services/time/time_manager.h"

/// A game clock that a test moves by hand. The game's time is `now` plus `shift`; `Tick` moves `now` on a second at a
/// time and fires the second tick after each, and a new shift fires it too, as the real clock does when it is shifted.
class HandClock final : public Object, public Velmora::Time::ITimeManager {
public:
    using Action = Velmora::DisposableActions::DisposableAction<>;

    Velmora::DisposableActions::DisposableAction<bool>& OnPauseEvent() override { return _pause; }
    Action& OnExitEvent() override { return _other; }
    Action& SecondTickAction() override { return second; }
    Action& MinuteTickAction() override { return _other; }
    Action& HourTickAction() override { return _other; }
    Action& DayTickAction() override { return _other; }
    Action& NewDayAction() override { return _other; }
    bool IsTimeValidate() const override { return true; }
    bool IsTimeOnline() const override { return false; }
    DateTime CurrentDateTime() const override { return now + shift; }
    DateTime LastQuitDateTime() const override { return now; }
    TimeSpan Shift() const override { return shift; }
    TimeSpan TimeToMidnight() const override { return {}; }
    float GlobalGameTime() const override { return 0; }
    Velmora::Time::BaseGetDateTime* DateTimeType() const override { return nullptr; }
    DateTime UnshiftedDateTime() const override { return now; }
    double SecondsOffline() const override { return 0; }
    double TimeInLastPause() const override { return 0; }
    std::string TimeProvider() const override { return "Local"; }
    void SetShift(TimeSpan value) override {
        shift = value;
        second.Invoke();
    }
    void Reset() override {
        resets++;
        SetShift({});
    }
    void ResetShift() override { SetShift({}); }

    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; i++) {
            now += TimeSpan::FromSeconds(1);
            second.Invoke();
        }
    }

    Action second;
    DateTime now = DateTime(2026, 12, 29, 8, 0, 0, DateTimeKind::Utc);
    TimeSpan shift;
    int resets = 0;

private:
    Velmora::DisposableActions::DisposableAction<bool> _pause;
    Action _other;
};
