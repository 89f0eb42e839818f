#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "common/utility/preference_object.h"
#include "engine/async/cancellation.h"
#include "engine/inject/container.h"
#include "services/app/app_event_listener.h"
#include "services/time/time_persistent_data.h"

namespace Velmora::Time {

class BaseGetDateTime;

/// The game's wall clock for cooldowns, daily resets and timed offers.
class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    /// True when the application pauses, false when it resumes.
    virtual Velmora::DisposableActions::DisposableAction<bool>& OnPauseEvent() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& OnExitEvent() = 0;
    /// The second, minute, hour or day of the month of the shifted time changed; each at most once a notification.
    virtual Velmora::DisposableActions::DisposableAction<>& SecondTickAction() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& MinuteTickAction() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& HourTickAction() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& DayTickAction() = 0;
    /// A game day began: midnight UTC of the shifted time passed.
    virtual Velmora::DisposableActions::DisposableAction<>& NewDayAction() = 0;

    /// A source has answered and the clock runs.
    virtual bool IsTimeValidate() const = 0;
    /// The answering source is trusted over the device's date setting.
    virtual bool IsTimeOnline() const = 0;
    /// The clock's time plus the shift.
    virtual DateTime CurrentDateTime() const = 0;
    virtual DateTime LastQuitDateTime() const = 0;
    virtual TimeSpan Shift() const = 0;
    /// Negative once that day has passed.
    virtual TimeSpan TimeToMidnight() const = 0;
    virtual float GlobalGameTime() const = 0;
    /// Null while the device clock is in use.
    virtual BaseGetDateTime* DateTimeType() const = 0;
    virtual DateTime UnshiftedDateTime() const = 0;
    /// From the last quit to this start.
    virtual double SecondsOffline() const = 0;
    /// Clock seconds between the last pause and the resume after it.
    virtual double TimeInLastPause() const = 0;
    /// The answering source's name, or "Local" for the device clock.
    virtual std::string TimeProvider() const = 0;

    virtual void SetShift(TimeSpan shift) = 0;
    /// No shift, and a new day at the next notification.
    virtual void Reset() = 0;
    virtual void ResetShift() = 0;
};

/// The clock settles the time once a run from the most trusted source it can reach: a web site's "Date" header, else
/// the boot clock counted from the last trusted time, else the device clock. Then real frame time moves it on. The
/// boot-clock anchor is refreshed with every trusted save, so setting the device's date does not move the game's.
class TimeManager final : public Object,
                          public ITimeManager,
                          public IInitializableAsync,
                          public IAppPauseListener,
                          public IAppUnpauseListener,
                          public IAppQuitListener,
                          public ITickable {
public:
    static constexpr const char* PreferenceKey = "Velmora.TimeManager";

    TimeManager();
    ~TimeManager() override;

    Velmora::DisposableActions::DisposableAction<bool>& OnPauseEvent() override { return _onPauseEvent; }
    Velmora::DisposableActions::DisposableAction<>& OnExitEvent() override { return _onExitEvent; }
    Velmora::DisposableActions::DisposableAction<>& SecondTickAction() override { return _secondTickAction; }
    Velmora::DisposableActions::DisposableAction<>& MinuteTickAction() override { return _minuteTickAction; }
    Velmora::DisposableActions::DisposableAction<>& HourTickAction() override { return _hourTickAction; }
    Velmora::DisposableActions::DisposableAction<>& DayTickAction() override { return _dayTickAction; }
    Velmora::DisposableActions::DisposableAction<>& NewDayAction() override { return _newDayAction; }

    bool IsTimeValidate() const override { return _isTimeValidate; }
    bool IsTimeOnline() const override { return _isTimeOnline; }
    DateTime CurrentDateTime() const override { return _realCurrentDateTime + Data().Shift; }
    DateTime LastQuitDateTime() const override { return Data().LastQuitDateTime; }
    TimeSpan Shift() const override { return Data().Shift; }
    TimeSpan TimeToMidnight() const override { return Data().NextMidNightData.Date() - CurrentDateTime(); }
    float GlobalGameTime() const override { return Data().GlobalGameTime; }
    BaseGetDateTime* DateTimeType() const override;
    DateTime UnshiftedDateTime() const override { return _realCurrentDateTime; }
    double SecondsOffline() const override { return (_startDateTime - Data().LastQuitDateTime).TotalSeconds(); }
    double TimeInLastPause() const override { return _timeInLastPause; }
    std::string TimeProvider() const override;

    void SetShift(TimeSpan shift) override;
    void Reset() override;
    void ResetShift() override { SetShift(TimeSpan()); }

    /// Loads the record, asks the sources in turn and ends once one has answered.
    Task<> Initialize() override;
    /// Counts real play time.
    void Tick() override;
    void OnPause() override;
    void OnUnpause() override;
    void OnQuit() override;

    /// Where the online source asks; by default the asset's address.
    void SetTimeUrl(std::string url) { _timeUrl = std::move(url); }
    const PersistentData& Data() const { return _record.Value(); }

private:
    void LoadData();
    void SaveRecord();
    void SaveData();
    void NotifyTick();
    void CheckNewDay();
    void OnSuccessGetTime();
    void OnFailGetTime();
    void UseLocalTime();
    void PostInit();
    Task<> UpdateTime(CancellationToken token);

    Velmora::DisposableActions::DisposableAction<bool> _onPauseEvent;
    Velmora::DisposableActions::DisposableAction<> _onExitEvent;
    Velmora::DisposableActions::DisposableAction<> _secondTickAction;
    Velmora::DisposableActions::DisposableAction<> _minuteTickAction;
    Velmora::DisposableActions::DisposableAction<> _hourTickAction;
    Velmora::DisposableActions::DisposableAction<> _dayTickAction;
    Velmora::DisposableActions::DisposableAction<> _newDayAction;

    Utility::PreferenceObject<PersistentData> _record{PreferenceKey};
    std::vector<std::unique_ptr<BaseGetDateTime>> _providers;
    int _indexActive = 0;
    DateTime _realCurrentDateTime;
    DateTime _savedDateTime;
    DateTime _startDateTime;
    DateTime _onPauseDateTime;
    bool _isInitialized = false;
    bool _isTimeValidate = false;
    bool _isTimeOnline = false;
    /// Until a source has answered, a save keeps the sources' states as they were loaded: rewriting them then would
    /// replace the trusted anchor with the device's date.
    bool _sourceAnswered = false;
    bool _skipCountingGlobalTime = false;
    double _timeInLastPause = 0;
    std::optional<CancellationTokenSource> _updateTimeRoutine;
    std::string _timeUrl;
};

}  // namespace Velmora::Time
