/*
 * Keeps the rating record in the saved progress and decides from it and the config when to ask.
 * Initialize must run before a game is registered or a window is tried, since both use _data
 * without a check. RegisterGamePlayed drives the platform prompt through GameData, while
 * TryBeginWindowShow tests the window's limits and records the show. Changes mark the record
 * dirty; only the import also commits at once.
 */
#include "features/rateus/rate_us_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "features/rateus/rate_us_config.h"
#include "gameplay/people/game_data.h"
#include "persistence/save/progress_interfaces.h"
#include "services/configs/config_provider.h"

namespace {

// A modulo or a rating below 2 makes every game count.
int AtLeastOne(int value) {
    // RegisterGamePlayed divides by these values, so zero must not get through: 0 and -3 become 1,
    // while 5 stays 5.
    return value < 2 ? 1 : value;
}

int NotNegative(int value) {
    return std::max(value, 0);
}

}  // namespace

void RateUsManager::Inject(Injector& inject) {
    inject(_progressManager, _configProvider);
}

Task<> RateUsManager::Initialize() {
    _data = _progressManager->GetOrCreateValue<PersistentData>(std::string(SAVE_KEY));
    // May be null when no config is held; Config() then supplies the defaults.
    _config = _configProvider->TryGet<RateUsConfig>();
    if (!_data->MigratedFromPlayerPrefs) MigrateFromPlayerPrefs();
    return CompletedTask();
}

void RateUsManager::MigrateFromPlayerPrefs() {
    // A key that is missing leaves the record's own value in place. Negative counts become 0, and
    // the flags are true only for exactly 1.
    const IPreferences& preferences = Device::Preferences();
    if (preferences.HasKey(PlayerPrefs_GamesPlayed))
        _data->GamesPlayed = NotNegative(preferences.GetInt(PlayerPrefs_GamesPlayed));
    if (preferences.HasKey(PlayerPrefs_GameRated)) _data->IsRated = preferences.GetInt(PlayerPrefs_GameRated) == 1;
    if (preferences.HasKey(PlayerPrefs_ShowsCount))
        _data->ShowsCount = NotNegative(preferences.GetInt(PlayerPrefs_ShowsCount));
    if (preferences.HasKey(PlayerPrefs_LastShowDateTime))
        _data->LastShowDateTimeUtcIso = preferences.GetString(PlayerPrefs_LastShowDateTime);
    if (preferences.HasKey(PlayerPrefs_Rated)) _data->StoreRedirected = preferences.GetInt(PlayerPrefs_Rated) == 1;
    // Saved together with the imported values, so a later start does not overwrite newer counts
    // with the old preferences.
    _data->MigratedFromPlayerPrefs = true;
    SetDirty();
    _progressManager->StageAndCommitChanges();
}

void RateUsManager::RegisterGamePlayed() {
    _data->GamesPlayed += 1;
    SetDirty();
    if (!IsNativeReviewEnabled()) return;
    const int games = _data->GamesPlayed;
    // With the defaults, game 5 is early and due; game 10 is past the early range but divides by
    // 10; game 15 is not due; game 20 is.
    const bool early = games < GetNativeEarlyMaxGamesExclusive() && games % GetNativeEarlyModulo() == 0;
    if (!early && games % GetNativeRegularModulo() != 0) return;
    // Without a GameData instance nothing is raised, and the prompt waits for the next matching
    // count.
    if (Ref<GameData> data = GameData::Instance()) data->ShowReview = true;
}

bool RateUsManager::TryBeginWindowShow(int sessionLength) {
    // A refusal changes nothing in the record. With the defaults, 4 completed levels are too few
    // and 5 are enough, and a third recorded show is the last.
    if (!IsWindowEnabled() || _data->IsRated || _data->ShowsCount >= GetWindowMaximumShowsCount() ||
        sessionLength < GetWindowMinimalSessionLength() || WasShownTooRecently())
        return false;
    // Time and count are written before the window opens, so call this only when the window will
    // really be shown on true.
    _data->LastShowDateTimeUtcIso = Clock::UtcNow().ToRoundTripString();
    _data->ShowsCount += 1;
    SetDirty();
    return true;
}

bool RateUsManager::WasShownTooRecently() const {
    const std::string& text = _data->LastShowDateTimeUtcIso;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    DateTime shown;
    if (!DateTime::TryParse(text, shown)) return false;
    // With a minimum of 1, a show 23 hours ago counts as 0 days and blocks, and one 25 hours ago
    // does not. A minimum of 0 lets the window show again on the same day.
    return (Clock::UtcNow() - shown.ToUniversalTime()).Days() < GetWindowMinDaysBetweenShows();
}

int RateUsManager::GetRateThresholdForStoreRedirect() const {
    return AtLeastOne(Config().RateThresholdForStoreRedirect);
}

void RateUsManager::MarkRated(int rateValue) {
    _data->LastRateValue = rateValue;
    _data->IsRated = true;
    SetDirty();
}

void RateUsManager::MarkStoreRedirected() {
    _data->StoreRedirected = true;
    SetDirty();
}

bool RateUsManager::IsNativeReviewEnabled() const {
    return Config().EnableNativeReview;
}

int RateUsManager::GetNativeEarlyMaxGamesExclusive() const {
    return NotNegative(Config().NativeReviewEarlyMaxGamesExclusive);
}

int RateUsManager::GetNativeEarlyModulo() const {
    return AtLeastOne(Config().NativeReviewEarlyModulo);
}

int RateUsManager::GetNativeRegularModulo() const {
    return AtLeastOne(Config().NativeReviewRegularModulo);
}

bool RateUsManager::IsWindowEnabled() const {
    return Config().EnableWindow;
}

int RateUsManager::GetWindowMaximumShowsCount() const {
    return NotNegative(Config().WindowMaximumShowsCount);
}

int RateUsManager::GetWindowMinimalSessionLength() const {
    return NotNegative(Config().WindowMinimalSessionLength);
}

int RateUsManager::GetWindowMinDaysBetweenShows() const {
    return NotNegative(Config().WindowMinDaysBetweenShows);
}

const RateUsConfig& RateUsManager::Config() const {
    // Static, because the method returns a reference that must outlive the call.
    static const RateUsConfig defaults;
    return _config ? *_config : defaults;
}

void RateUsManager::SetDirty() {
    _progressManager->SetDirty(std::string(SAVE_KEY));
}
