/*
 * Runs the game clock from one settled starting time. Initialize loads the record, takes the
 * device's time for the moment and asks the sources in order; a success sets the clock, a failure
 * moves to the next source, and the device clock ends the list. PostInit then starts the loop that
 * adds each frame's time. Changes to the time or shift pass through NotifyTick, which fires the
 * tick events, saves the record and checks for a new day.
 */
#include "services/time/time_manager.h"

#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "services/app/web_addresses.h"
#include "services/time/time_online.h"
#include "services/time/time_system_unasleep.h"

namespace Velmora::Time {

TimeManager::TimeManager() = default;

TimeManager::~TimeManager() {
    // The frame loop uses this object and nobody else holds it back, so it has to be cancelled
    // before the members go.
    if (_updateTimeRoutine) _updateTimeRoutine->Cancel();
}

BaseGetDateTime* TimeManager::DateTimeType() const {
    // An index past the last source means that all have failed; the null then stands for the
    // device clock.
    return _indexActive < int(_providers.size()) ? _providers[_indexActive].get() : nullptr;
}

std::string TimeManager::TimeProvider() const {
    BaseGetDateTime* active = DateTimeType();
    return active ? active->Name() : "Local";
}

void TimeManager::LoadData() {
    PersistentData fresh;
    fresh.LastQuitDateTime = Clock::UtcNow();
    // The earliest possible date makes the first CheckNewDay begin a game day at once.
    fresh.NextMidNightData = DateTime::MinValue();
    if (Device::Preferences().GetString(PreferenceKey).empty()) {
        _record.SetValue(std::move(fresh));
        return;
    }
    try {
        _record.Load();
    } catch (...) {
        // A broken record must not stop every start; the clock begins afresh.
        Log::Warning("The game clock's record '{}' cannot be read, so it starts anew: {}", PreferenceKey,
                     MessageOf(std::current_exception()));
        _record.SetValue(std::move(fresh));
    }
}

void TimeManager::SaveRecord() {
    _record.Save();
}

void TimeManager::SaveData() {
    if (_sourceAnswered) {
        // The map is rebuilt, so a source with no state to keep loses its old entry. Sources are
        // given the unshifted time, which keeps a shift out of what they store.
        _record.Value().DateTimeDatas.clear();
        for (auto& provider : _providers)
            if (std::string state = provider->GetDataForSave(_realCurrentDateTime); !state.empty())
                _record.Value().DateTimeDatas[provider->Name()] = std::move(state);
    }
    SaveRecord();
}

Task<> TimeManager::Initialize() {
    LoadData();
    _realCurrentDateTime = Clock::UtcNow();
    NotifyTick();
    _isTimeValidate = false;

    if (_timeUrl.empty()) _timeUrl = WebAddresses::Load().TimeUrl;
    _providers.clear();
    _providers.push_back(std::make_unique<TimeOnline>(_timeUrl));
    _providers.push_back(std::make_unique<TimeSystemUnasleep>());
    // Callbacks and saved states are set before a source is asked, since it may answer within the
    // call itself.
    for (auto& provider : _providers) {
        provider->OnSuccessTimeUpdate = [this] { OnSuccessGetTime(); };
        provider->OnFailTimeUpdate = [this] { OnFailGetTime(); };
    }
    for (auto& provider : _providers) {
        auto saved = _record.Value().DateTimeDatas.find(provider->Name());
        provider->SetDataForSave(saved != _record.Value().DateTimeDatas.end() ? saved->second : std::string());
    }

    _indexActive = 0;
    _providers[0]->TryUpdateDateTime();
    _startDateTime = CurrentDateTime();

    co_await WaitUntil([this] { return _isTimeValidate; });
    // Until this is set, Tick and the pause, unpause and quit handlers do nothing.
    _isInitialized = true;
}

void TimeManager::OnSuccessGetTime() {
    // Set before the notification below, because that one can already save and should then store
    // the sources' new states.
    _sourceAnswered = true;
    BaseGetDateTime* active = DateTimeType();
    if (!active) {
        UseLocalTime();
        return;
    }
    _realCurrentDateTime = active->DateTime();
    // Comes before PostInit, which takes the new time as the one to compare with; the other way
    // round the jump from the provisional time would raise no tick events.
    NotifyTick();
    PostInit();
    SaveData();
    _isTimeOnline = active->IsReliable();
}

void TimeManager::OnFailGetTime() {
    // With two sources, a first failure moves the index from 0 to 1 and asks the second; another
    // makes it 2, past the end, and the device clock is used. A source that fails within the call
    // re-enters this method.
    _indexActive++;
    if (BaseGetDateTime* next = DateTimeType())
        next->TryUpdateDateTime();
    else
        UseLocalTime();
}

void TimeManager::UseLocalTime() {
    _sourceAnswered = true;
    _realCurrentDateTime = Clock::UtcNow();
    NotifyTick();
    SaveData();
    PostInit();
}

void TimeManager::PostInit() {
    _savedDateTime = CurrentDateTime();
    // The old loop is stopped before a new one starts, as two would each add the frame's time and
    // run the clock at double speed.
    if (_updateTimeRoutine) _updateTimeRoutine->Cancel();
    _updateTimeRoutine.emplace();
    (void)UpdateTime(_updateTimeRoutine->Token());
    _isTimeValidate = true;
}

Task<> TimeManager::UpdateTime(CancellationToken token) {
    for (;;) {
        co_await NextFrame(token);
        // Unscaled time keeps the clock true when the game is slowed or halted by its time scale.
        _realCurrentDateTime += TimeSpan::FromSeconds(FrameTime::UnscaledDelta());
        NotifyTick();
    }
}

void TimeManager::NotifyTick() {
    const DateTime now = CurrentDateTime();
    // Fields are compared, not elapsed time: 10:59:59 to 11:00:00 raises second, minute and hour,
    // while a jump from 10:00:05 to 10:01:05 raises the minute alone.
    const bool second = now.Second() != _savedDateTime.Second();
    const bool minute = now.Minute() != _savedDateTime.Minute();
    const bool hour = now.Hour() != _savedDateTime.Hour();
    const bool day = now.Day() != _savedDateTime.Day();
    if (second) _secondTickAction.Invoke();
    if (minute) _minuteTickAction.Invoke();
    if (hour) _hourTickAction.Invoke();
    if (day) _dayTickAction.Invoke();
    if (second || minute || hour || day) {
        _savedDateTime = now;
        SaveRecord();
    }
    CheckNewDay();
}

void TimeManager::CheckNewDay() {
    const DateTime today = CurrentDateTime().Date();
    // If the stored date is the 6th, nothing happens on the 5th; from the 6th on the day begins
    // and the stored date becomes the day after today. Several missed days therefore raise one
    // event.
    if (_record.Value().NextMidNightData.Date() > today) return;
    _record.Value().NextMidNightData = (today + TimeSpan::FromDays(1)).WithKind(DateTimeKind::Utc);
    // The new date is stored before listeners run, so a notification raised by one of them does
    // not begin the same day again.
    SaveData();
    _newDayAction.Invoke();
}

void TimeManager::SetShift(TimeSpan shift) {
    _record.Value().Shift = shift;
    SaveRecord();
    NotifyTick();
}

void TimeManager::Reset() {
    // The shift goes first because its notification may itself begin a day and store the next
    // midnight; clearing the date afterwards leaves the new day for the next notification.
    SetShift(TimeSpan());
    _record.Value().NextMidNightData = DateTime::MinValue();
    SaveRecord();
}

void TimeManager::Tick() {
    if (!_isInitialized) return;
    if (_skipCountingGlobalTime) {
        // The first tick after a pause is dropped, as its frame time may include the pause.
        _skipCountingGlobalTime = false;
        return;
    }
    _record.Value().GlobalGameTime += FrameTime::UnscaledDelta();
}

void TimeManager::OnPause() {
    if (!_isInitialized) return;
    _skipCountingGlobalTime = true;
    _onPauseDateTime = CurrentDateTime();
    // The game may be closed from here without a quit.
    SaveData();
    _onPauseEvent.Invoke(true);
}

void TimeManager::OnUnpause() {
    if (!_isInitialized) return;
    _timeInLastPause = (CurrentDateTime() - _onPauseDateTime).TotalSeconds();
    _onPauseEvent.Invoke(false);
}

void TimeManager::OnQuit() {
    if (!_isInitialized) return;
    _record.Value().LastQuitDateTime = _realCurrentDateTime;
    // The boot-clock anchor moves to the end of this run: after a restart of the device the clock answers the anchor
    // itself, and one from the start of the run would put everything saved since in the future.
    SaveData();
    _onExitEvent.Invoke();
}

}  // namespace Velmora::Time
