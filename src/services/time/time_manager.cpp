#include "services/time/time_manager.h"

#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/json/json_serializer.h"
#include "services/app/web_addresses.h"
#include "services/time/time_online.h"
#include "services/time/time_system_unasleep.h"

namespace Velmora::Time {

TimeManager::TimeManager() = default;

TimeManager::~TimeManager() {
    if (_updateTimeRoutine) _updateTimeRoutine->Cancel();
}

BaseGetDateTime* TimeManager::DateTimeType() const {
    return _indexActive < int(_providers.size()) ? _providers[_indexActive].get() : nullptr;
}

std::string TimeManager::TimeProvider() const {
    BaseGetDateTime* active = DateTimeType();
    return active ? active->Name() : "Local";
}

void TimeManager::LoadData() {
    PersistentData fresh;
    fresh.LastQuitDateTime = Clock::UtcNow();
    fresh.NextMidNightData = DateTime::MinValue();
    _data = fresh;
    const std::string stored = Device::Preferences().GetString(PreferenceKey);
    if (stored.empty()) return;
    try {
        PersistentData loaded = fresh;
        JsonSerializer().Populate(stored, loaded);
        _data = std::move(loaded);
    } catch (...) {
        // A broken record must not stop every start; the clock begins afresh.
        Log::Warning("The game clock's record '{}' cannot be read, so it starts anew: {}", PreferenceKey,
                     MessageOf(std::current_exception()));
    }
}

void TimeManager::SaveRecord() {
    Device::Preferences().SetString(PreferenceKey, JsonSerializer().Write(_data));
}

void TimeManager::SaveData() {
    if (_sourceAnswered) {
        _data.DateTimeDatas.clear();
        for (auto& provider : _providers)
            if (std::string state = provider->GetDataForSave(_realCurrentDateTime); !state.empty())
                _data.DateTimeDatas[provider->Name()] = std::move(state);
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
    for (auto& provider : _providers) {
        provider->OnSuccessTimeUpdate = [this] { OnSuccessGetTime(); };
        provider->OnFailTimeUpdate = [this] { OnFailGetTime(); };
    }
    for (auto& provider : _providers) {
        auto saved = _data.DateTimeDatas.find(provider->Name());
        provider->SetDataForSave(saved != _data.DateTimeDatas.end() ? saved->second : std::string());
    }

    _indexActive = 0;
    _providers[0]->TryUpdateDateTime();
    _startDateTime = CurrentDateTime();

    co_await WaitUntil([this] { return _isTimeValidate; });
    _isInitialized = true;
}

void TimeManager::OnSuccessGetTime() {
    _sourceAnswered = true;
    BaseGetDateTime* active = DateTimeType();
    if (!active) {
        UseLocalTime();
        return;
    }
    _realCurrentDateTime = active->DateTime();
    NotifyTick();
    PostInit();
    SaveData();
    _isTimeOnline = active->IsReliable();
}

void TimeManager::OnFailGetTime() {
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
    if (_updateTimeRoutine) _updateTimeRoutine->Cancel();
    _updateTimeRoutine.emplace();
    (void)UpdateTime(_updateTimeRoutine->Token());
    _isTimeValidate = true;
}

Task<> TimeManager::UpdateTime(CancellationToken token) {
    for (;;) {
        co_await NextFrame(token);
        _realCurrentDateTime += TimeSpan::FromSeconds(FrameTime::UnscaledDelta());
        NotifyTick();
    }
}

void TimeManager::NotifyTick() {
    const DateTime now = CurrentDateTime();
    const bool second = now.Second() != _savedDateTime.Second();
    const bool minute = now.Minute() != _savedDateTime.Minute();
    const bool hour = now.Hour() != _savedDateTime.Hour();
    const bool day = now.Day() != _savedDateTime.Day();
    if (second) _secondTickAction();
    if (minute) _minuteTickAction();
    if (hour) _hourTickAction();
    if (day) _dayTickAction();
    if (second || minute || hour || day) {
        _savedDateTime = now;
        SaveRecord();
    }
    CheckNewDay();
}

void TimeManager::CheckNewDay() {
    const DateTime today = CurrentDateTime().Date();
    if (_data.NextMidNightData.Date() > today) return;
    _data.NextMidNightData = (today + TimeSpan::FromDays(1)).WithKind(DateTimeKind::Utc);
    SaveData();
    _newDayAction();
}

void TimeManager::SetShift(TimeSpan shift) {
    _data.Shift = shift;
    SaveRecord();
    NotifyTick();
}

void TimeManager::Reset() {
    SetShift(TimeSpan());
    _data.NextMidNightData = DateTime::MinValue();
    SaveRecord();
}

void TimeManager::Tick() {
    if (!_isInitialized) return;
    if (_skipCountingGlobalTime) {
        _skipCountingGlobalTime = false;
        return;
    }
    _data.GlobalGameTime += FrameTime::UnscaledDelta();
}

void TimeManager::OnPause() {
    if (!_isInitialized) return;
    _skipCountingGlobalTime = true;
    _onPauseDateTime = CurrentDateTime();
    _onPauseEvent(true);
}

void TimeManager::OnUnpause() {
    if (!_isInitialized) return;
    _timeInLastPause = (CurrentDateTime() - _onPauseDateTime).TotalSeconds();
    _onPauseEvent(false);
}

void TimeManager::OnQuit() {
    if (!_isInitialized) return;
    _data.LastQuitDateTime = _realCurrentDateTime;
    SaveRecord();
    _onExitEvent();
}

}  // namespace Velmora::Time
