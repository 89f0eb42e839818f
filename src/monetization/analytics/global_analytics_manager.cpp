/*
 * Adds the player's state to analytics events and keeps the running play time.
 * AddGeneralParameters does nothing until Initialize has run; after that it obtains the saved
 * record, moves the play-time clock on and takes most other values from GameStateReadings. There
 * is no timer: play time advances only when an event asks for its parameters.
 */
#include "monetization/analytics/global_analytics_manager.h"

#include <algorithm>
#include <cmath>

#include "collection/skins/character_skins_manager.h"
#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/inject/injector.h"
#include "features/race/race_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/analytics/game_state_readings.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace Game {

namespace {

// A paused engine, or none at all, counts as no attention.
bool HasFocus() {
    return Engine::Exists() && !Engine::Current().IsPaused();
}

}  // namespace

void GlobalAnalyticsManager::Inject(Injector& inject) {
    Object::Inject(inject);
    // Every service is optional and may stay null, so each use needs its own check or a reading
    // that accepts null.
    inject.Optional(_progressManager);
    inject.Optional(_levelProgressManager);
    inject.Optional(_turnLeftProgressManager);
    inject.Optional(_keysManager);
    inject.Optional(_configProvider);
    inject.Optional(_walletManager);
    inject.Optional(_skinsManager);
}

Task<> GlobalAnalyticsManager::Initialize() {
    _isInitialized = true;
    return CompletedTask();
}

void GlobalAnalyticsManager::AddGeneralParameters(Velmora::Analytics::AnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    if (!_data && _progressManager) _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    // Without a save service the record lives in memory only, so play time is still counted but
    // ends with the run.
    if (!_data) _data = std::make_shared<PersistentData>();
    // Must come before "playtime" is read below, so that the value includes the time up to this
    // event.
    TickPlaytime();

    namespace readings = GameStateReadings;
    parameters.SetIfAbsent("global_level_count", readings::TotalGames(_progressManager));
    parameters.SetIfAbsent("level_complete_count", LevelCompleteCount());
    parameters.SetIfAbsent("playtime", std::max(0, int(std::floor(_data->PlaytimeSeconds))));
    parameters.SetIfAbsent("ab_group", readings::AbGroup(_progressManager));
    parameters.SetIfAbsent("soft_balance", readings::SoftBalance(_configProvider, _walletManager, _softCurrencyConfig));
    parameters.SetIfAbsent("key_balance", _keysManager ? std::max(0, _keysManager->RawNumberOfKeys()) : 0);
    parameters.SetIfAbsent("car_balance", readings::CarBalance(_configProvider, _skinsManager, _garageConfig));
    parameters.SetIfAbsent("global_level_number",
                           readings::LevelNumber(_levelProgressManager, _turnLeftProgressManager));
    // The timed events that run, joined with "/": the race is the only one.
    parameters.SetIfAbsent("current_events", std::string(RaceManager::RunningRace() ? "race" : ""));
}

void GlobalAnalyticsManager::TickPlaytime() {
    const float now = float(FrameTime::UnscaledNow());
    // The time between two events counts by the focus noted at the earlier one. Readings at 10 and
    // 25 seconds add 15 if the game had focus at 10, and nothing if it did not. The first event of
    // a run adds nothing, because the saved reading belongs to another run's clock.
    if (_data->PlaytimeInitialized && _tickedThisRun) {
        if (_data->LastFocused) _data->PlaytimeSeconds += std::max(0.f, now - _data->LastRealtime);
    } else {
        _data->PlaytimeInitialized = true;
    }
    _tickedThisRun = true;
    _data->LastRealtime = now;
    // Decides whether the stretch from now to the next event will count.
    _data->LastFocused = HasFocus();
    if (_progressManager) _progressManager->SetDirty(SAVE_KEY);
}

int GlobalAnalyticsManager::LevelCompleteCount() const {
    if (GameStateReadings::InTurnLeftLevel())
        return _turnLeftProgressManager ? std::max(0, _turnLeftProgressManager->TemporaryCompletedLevelsCount()) : 0;
    // The current level is not finished yet, so level 7 means 6 completed.
    return _levelProgressManager ? std::max(0, _levelProgressManager->CurrentLevel() - 1) : 0;
}

}  // namespace Game
