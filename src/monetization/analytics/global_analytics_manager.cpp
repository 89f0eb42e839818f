#include "monetization/analytics/global_analytics_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "collection/garage/garage_manager_config.h"
#include "collection/skins/character_skins_manager.h"
#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/inject/injector.h"
#include "features/race/race_manager.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace Game {

namespace {

bool InTurnLeftLevel() {
    Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}

bool HasFocus() {
    return Engine::Exists() && !Engine::Current().IsPaused();
}

constexpr const char* SoftCurrencyName = "Bucks";
constexpr const char* SoftCurrencyWallet = "meta";

}  // namespace

void GlobalAnalyticsManager::Inject(Injector& inject) {
    Object::Inject(inject);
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
    if (!_data) _data = std::make_shared<PersistentData>();
    TickPlaytime();

    parameters.SetIfAbsent("global_level_count", GlobalLevelCount());
    parameters.SetIfAbsent("level_complete_count", LevelCompleteCount());
    parameters.SetIfAbsent("playtime", std::max(0, int(std::floor(_data->PlaytimeSeconds))));
    parameters.SetIfAbsent("ab_group", AbGroup());
    parameters.SetIfAbsent("soft_balance", SoftBalance());
    parameters.SetIfAbsent("key_balance", _keysManager ? std::max(0, _keysManager->RawNumberOfKeys()) : 0);
    parameters.SetIfAbsent("car_balance", CarBalance());
    parameters.SetIfAbsent("global_level_number", GlobalLevelNumber());
    // The timed events that run, joined with "/": the race is the only one.
    parameters.SetIfAbsent("current_events", std::string(RaceManager::RunningRace() ? "race" : ""));
}

void GlobalAnalyticsManager::TickPlaytime() {
    const float now = float(FrameTime::UnscaledNow());
    if (_data->PlaytimeInitialized && _tickedThisRun) {
        if (_data->LastFocused) _data->PlaytimeSeconds += std::max(0.f, now - _data->LastRealtime);
    } else {
        _data->PlaytimeInitialized = true;
    }
    _tickedThisRun = true;
    _data->LastRealtime = now;
    _data->LastFocused = HasFocus();
    if (_progressManager) _progressManager->SetDirty(SAVE_KEY);
}

std::string GlobalAnalyticsManager::AbGroup() const {
    // Until the A/B configuration has saved a group, the player is in none.
    std::shared_ptr<Velmora::FirebaseManager::FirebaseABGroupConfigProvider::PersistentData> record;
    if (!_progressManager || !_progressManager->TryGetValue(FIREBASE_RC_SAVE_KEY, record) || !record) return {};
    return record->AB_Group;
}

int GlobalAnalyticsManager::GlobalLevelCount() const {
    std::shared_ptr<::Analytics::PersistentData> record;
    if (!_progressManager || !_progressManager->TryGetValue(ANALYTICS_MANAGER_SAVE_KEY, record) || !record) return 0;
    return std::max(0, record->TotalGames);
}

int GlobalAnalyticsManager::LevelCompleteCount() const {
    if (InTurnLeftLevel())
        return _turnLeftProgressManager ? std::max(0, _turnLeftProgressManager->TemporaryCompletedLevelsCount()) : 0;
    return _levelProgressManager ? std::max(0, _levelProgressManager->CurrentLevel() - 1) : 0;
}

int GlobalAnalyticsManager::GlobalLevelNumber() const {
    if (InTurnLeftLevel())
        return _turnLeftProgressManager ? std::max(1, _turnLeftProgressManager->CompletedTurnLeftLevelNum()) : 1;
    return _levelProgressManager ? std::max(1, _levelProgressManager->CurrentLevel()) : 1;
}

int GlobalAnalyticsManager::SoftBalance() {
    if (!_configProvider || !_walletManager) return 0;
    if (!_softCurrencyConfig) {
        for (auto* currency : _configProvider->GetAll<Velmora::Currency::CurrencyConfig>())
            if (currency->AssetName == SoftCurrencyName) {
                _softCurrencyConfig = currency;
                break;
            }
        if (!_softCurrencyConfig) return 0;
    }
    const std::int64_t amount = _walletManager->GetWallet(SoftCurrencyWallet).GetCurrencyAmount(*_softCurrencyConfig);
    // Cut to 32 bits as the providers take it, then never below 0.
    return std::max(0, int(std::int32_t(std::uint32_t(std::uint64_t(amount)))));
}

// The garage offers each cash car once, so its list of cash-car rewards owned is the cash cars owned.
int GlobalAnalyticsManager::CarBalance() const {
    if (!_configProvider || !_skinsManager) return 0;
    const auto* garage = _configProvider->TryGet<GarageManagerConfig>();
    if (!garage) return 0;
    int owned = 0;
    for (const std::shared_ptr<InventoryCarReward>& reward : garage->CashCarRewards)
        if (std::optional<int> id = reward ? reward->CarId() : std::nullopt)
            owned += _skinsManager->IsUnlocked(CharacterSkinsManager::CashChar, *id);
    return owned;
}

}  // namespace Game
