/*
 * Copies the player's current game state into the crash reporter as custom keys. SyncGameState
 * pulls each value from the injected services and passes it through Write, which keeps one failing
 * reading from stopping the rest. Initialize opens the gate that allows those services to be read.
 * The last window is pushed in from outside and remembered here, so it can be sent again on later
 * syncs.
 */
#include "monetization/crash/crashlytics_context_updater.h"

#include <algorithm>
#include <exception>

#include "collection/skins/character_skins_manager.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/analytics/game_state_readings.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace Analytics {

namespace readings = Game::GameStateReadings;

// Every dependency is optional, so the pointers can stay null. The code that uses them directly
// checks for that, and the others are handed to the readings as they are.
void CrashlyticsContextUpdater::Inject(Injector& inject) {
    Object::Inject(inject);
    inject.Optional(_crashlytics);
    inject.Optional(_progressManager);
    inject.Optional(_levelProgressManager);
    inject.Optional(_turnLeftProgressManager);
    inject.Optional(_keysManager);
    inject.Optional(_configProvider);
    inject.Optional(_walletManager);
    inject.Optional(_skinsManager);
}

Task<> CrashlyticsContextUpdater::Initialize() {
    _servicesStarted = true;
    return CompletedTask();
}

// Both the reading and the SetKey call happen inside the callback, so an exception from either is
// caught here and logged with the key's name. The callback runs before this returns, which is why
// the callers can capture by reference.
void CrashlyticsContextUpdater::Write(const char* key, const std::function<void(const char*)>& write) {
    try {
        write(key);
    } catch (const std::exception& error) {
        ::Log::Warning("[CrashlyticsContextUpdater] Failed to set '{}': {}", key, error.what());
    }
}

void CrashlyticsContextUpdater::SyncGameState() {
    // Leaving early avoids reading every service for keys that the reporter could not take yet.
    if (!_crashlytics || !_crashlytics->IsInitialized()) return;
    ICrashlyticsReporter& crash = *_crashlytics;
    if (!_servicesStarted) {
        if (!_lastWindow.empty()) Write("last_window", [&](const char* key) { crash.SetKey(key, _lastWindow); });
        return;
    }
    Write("level_number", [&](const char* key) {
        crash.SetKey(key, readings::LevelNumber(_levelProgressManager, _turnLeftProgressManager));
    });
    Write("level_count", [&](const char* key) { crash.SetKey(key, readings::TotalGames(_progressManager)); });
    Write("ab_group", [&](const char* key) { crash.SetKey(key, readings::AbGroup(_progressManager)); });
    Write("game_mode", [&](const char* key) { crash.SetKey(key, readings::GameMode()); });
    Write("scene", [&](const char* key) { crash.SetKey(key, Scenes::Active().Name()); });
    Write("soft_balance", [&](const char* key) {
        crash.SetKey(key, readings::SoftBalance(_configProvider, _walletManager, _softCurrencyConfig));
    });
    // The count is clamped at zero: a raw value of -2 is written as 0, 3 stays 3, and a missing
    // manager also gives 0.
    Write("key_balance",
          [&](const char* key) { crash.SetKey(key, _keysManager ? std::max(0, _keysManager->RawNumberOfKeys()) : 0); });
    Write("car_balance", [&](const char* key) {
        crash.SetKey(key, readings::CarBalance(_configProvider, _skinsManager, _garageConfig));
    });
    Write("skin_id", [&](const char* key) { crash.SetKey(key, readings::SkinId(_skinsManager)); });
    if (!_lastWindow.empty()) Write("last_window", [&](const char* key) { crash.SetKey(key, _lastWindow); });
}

void CrashlyticsContextUpdater::SetLastWindow(const std::string& windowId) {
    // Stored before it is forwarded, so an id that the reporter drops because it is not ready goes
    // out with the next SyncGameState. An empty id is forwarded here, replacing the earlier
    // window, but the sync skips it.
    _lastWindow = windowId;
    if (_crashlytics) _crashlytics->SetKey("last_window", _lastWindow);
}

void CrashlyticsContextUpdater::LogBreadcrumb(const std::string& message) {
    if (_crashlytics) _crashlytics->Log(message);
}

void CrashlyticsContextUpdater::SetKey(const std::string& key, const std::string& value) {
    if (_crashlytics) _crashlytics->SetKey(key, value);
}

}  // namespace Analytics
