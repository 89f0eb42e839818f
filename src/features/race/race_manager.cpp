/*
 * Owns the current race and its saved record, and answers when to offer a race, show standings or
 * show results. Public entry points call EnsureLoaded where they need the record, which fetches
 * it, migrates old preferences once and builds the Race from it. Changes are made on the Race,
 * copied into the record by SaveDataRace and marked dirty for saving. A race ends in one of three
 * ways: the player reaches the target level, the time runs out in OnFrame, or an opponent finishes
 * first. An end date that is already set blocks all three.
 */
#include "features/race/race_manager.h"

#include <algorithm>
#include <cmath>

#include "collection/skins/character_skins_manager.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "features/race/race.h"
#include "features/race/race_player.h"
#include "flow/ui/constants.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/save/progress_interfaces.h"
#include "services/time/time_manager.h"

namespace {

/// How older versions wrote an opponent's pattern: an object with one "target" list.
struct SerializedPattern {
    // The member's name is the key in the stored text, so renaming it would leave old patterns
    // unread.
    std::vector<float> target;
};
BOOST_DESCRIBE_STRUCT(SerializedPattern, (), (target))

std::vector<float> ReadLegacyPattern(const std::string& text) {
    // Fewer than two characters cannot hold even `{}`. Such text, like text that fails to parse,
    // gives an empty pattern, so one bad entry does not stop the migration.
    if (text.size() < 2) return {};
    try {
        return JsonSerializer().Read<SerializedPattern>(text).target;
    } catch (const std::exception&) {
        return {};
    }
}

// `result` is to be used only when this returns true; an empty text counts as no date.
bool ReadDate(const std::string& text, DateTime& result) {
    return !text.empty() && DateTime::TryParse(text, result);
}

}  // namespace

RaceManager::RaceManager() = default;
RaceManager::~RaceManager() = default;

void RaceManager::Inject(Injector& inject) {
    inject(_progressManager, _levelProgressManager, _characterSkinsManager, _timeManager);
    inject.Optional(_analytics);
}

void RaceManager::OnStart() {
    EnsureLoaded();
}

void RaceManager::EnsureLoaded() {
    if (_data) return;
    // `_data` is set before anything else, so that calls made while the race loads find it and
    // return at once from EnsureLoaded.
    _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    if (!_data->MigratedFromPlayerPrefs) {
        MigrateFromPlayerPrefs();
        // Saved with the record, so that later loads do not overwrite newer progress with the old
        // preferences.
        _data->MigratedFromPlayerPrefs = true;
    }
    const bool debug = Device::HasApplication() && Device::Application().IsDebug();
    _eventNumber = _data->EventNumber;
    if (debug) Log::Info("GA :: RaceManager :: 1 :: ");
    promptDeclinedOnLevel = _data->PromptDeclinedOnLevel;
    race = std::make_unique<Race>(this);
    race->LoadRace();
    if (debug) Log::Info("GA :: RaceManager :: 3 :: ");
    SetDirty();
}

RaceManager::PersistentData& RaceManager::Data() {
    EnsureLoaded();
    return *_data;
}

void RaceManager::MigrateFromPlayerPrefs() {
    const IPreferences& preferences = Device::Preferences();
    _data->EventNumber = preferences.GetInt("EventNumber", 0);
    _data->PromptDeclinedOnLevel = preferences.GetInt("Race_promptDeclinedOnLevel", -1);
    _data->RaceStartLevel = preferences.GetInt("Race_startLevel", -1);
    _data->RaceTargetLevel = preferences.GetInt("Race_targetLevel", -1);
    _data->RaceLevelWhenRaceEnded = preferences.GetInt("Race_levelWhenRaceEnded", -1);
    _data->RaceStartDate = preferences.GetString("Race_startDate", "");
    _data->RaceTargetDate = preferences.GetString("Race_targetDate", "");
    _data->RaceEndDate = preferences.GetString("Race_endDate", "");
    _data->RaceIsRunning = preferences.GetInt("Race_isRunning", 0) == 1;
    _data->FakePlayers.clear();
    // Old patterns are stored under the opponents' names, so only the opponents listed at this
    // moment are brought over, and the migration is not repeated for others.
    for (const FakeRacePlayerDetails& details : lstFakeRacePlayerDetails) {
        auto record = std::make_shared<FakePlayerPersistentData>();
        record->Name = details.name;
        record->PlayerProgressPattern =
            ReadLegacyPattern(preferences.GetString(Constants::FAKE_PLAYER_PROGRESSION_KEY + details.name, ""));
        record->PercentWhenRaceEnd = preferences.GetFloat(Constants::FAKE_PLAYER_PERCENT_KEY + details.name, 0);
        _data->FakePlayers.push_back(std::move(record));
    }
}

// These getters do not load the record: before EnsureLoaded they give -1, an empty text or false.
int RaceManager::RaceStartLevel() const {
    return _data ? _data->RaceStartLevel : -1;
}
int RaceManager::RaceTargetLevel() const {
    return _data ? _data->RaceTargetLevel : -1;
}
int RaceManager::RaceLevelWhenRaceEnded() const {
    return _data ? _data->RaceLevelWhenRaceEnded : -1;
}
std::string RaceManager::RaceStartDate() const {
    return _data ? _data->RaceStartDate : std::string();
}
std::string RaceManager::RaceTargetDate() const {
    return _data ? _data->RaceTargetDate : std::string();
}
std::string RaceManager::RaceEndDate() const {
    return _data ? _data->RaceEndDate : std::string();
}
bool RaceManager::RaceIsRunning() const {
    return _data && _data->RaceIsRunning;
}

// A manager that has not loaded its record yet also answers false here.
bool RaceManager::RunningRace() {
    if (!Engine::Exists()) return false;
    Ref<RaceManager> found = Scenes::FindComponent<RaceManager>();
    return found && found->RaceIsRunning();
}

DateTime RaceManager::Now() const {
    return _timeManager->CurrentDateTime().ToLocalTime();
}

// The three settings add up: 1 hour, 30 minutes and 0 seconds put the deadline 5400 seconds after
// `from`.
DateTime RaceManager::Deadline(DateTime from) const {
    return from + TimeSpan::FromSeconds(raceSeconds) + TimeSpan::FromSeconds(double(raceMinutes) * 60) +
           TimeSpan::FromSeconds(double(raceHours) * 3600);
}

int RaceManager::CurrentLevel() const {
    return _levelProgressManager->CurrentLevel();
}

// Falls back to the saved progress when no level is loaded.
int RaceManager::LevelBeingPlayed() const {
    Ref<LevelManager> level = LevelManager::Instance();
    return level ? level->currentLevelNumber : CurrentLevel();
}

RaceStatus RaceManager::GetRaceStatus() {
    EnsureLoaded();
    return race->Status();
}

// Counts from 1, so the player at index 2 of the ranking is third; 0 means there are no racers.
// Ranking queries the opponents, so this is more than a plain read.
int RaceManager::GetRealPlayerPlace() {
    EnsureLoaded();
    if (!race || race->racePlayers.empty()) return 0;
    const auto ranked = race->Ranked();
    for (size_t i = 0; i < ranked.size(); i++)
        if (ranked[i]->IsReal()) return int(i) + 1;
    return 0;
}

const VariantPrize* RaceManager::GetVariantPrize() const {
    return variantPrizes.empty() ? nullptr : &variantPrizes.front();
}

// Only the first entry of `variantPrizes` is used. Null means that there is nothing to win, which
// keeps both the offer and the results from showing.
const Prize* RaceManager::AvailablePrize() const {
    const VariantPrize* prizes = GetVariantPrize();
    return prizes ? prizes->GetNextPrize(*_characterSkinsManager) : nullptr;
}

// Cut towards zero: 1.9 minutes left gives 1.
int RaceManager::RemainingMinutes() {
    return int(std::trunc(GetRaceStatus().timeLeft.TotalMinutes()));
}

void RaceManager::AcceptRace() {
    EnsureLoaded();
    // Keeps CanOfferRace from offering another race on this level.
    lastPromptedLevel = LevelBeingPlayed();
    StartRace();
    if (_analytics) {
        // The place comes first: its queries draw and save the opponents' patterns.
        const int place = GetRealPlayerPlace();
        _analytics->EventAction("race", _eventNumber, "start", place, RemainingMinutes());
    }
    onAccept.Invoke();
}

// Unlike `lastPromptedLevel`, the refusal goes into the saved record, so the pause before the next
// offer outlasts a restart.
void RaceManager::DenyRace() {
    EnsureLoaded();
    promptDeclinedOnLevel = LevelBeingPlayed();
    _data->PromptDeclinedOnLevel = promptDeclinedOnLevel;
    SetDirty();
}

void RaceManager::StartRace() {
    EnsureLoaded();
    const DateTime deadline = Deadline(Now());
    const int startLevel = LevelBeingPlayed();
    // The new race must be in `race` before it saves, because SaveDataRace copies from there.
    race = std::make_unique<Race>(this);
    race->StartRace(Now(), deadline, startLevel, amountOfLevelsToComplete);
}

void RaceManager::HandlePlayerRaceComplete() {
    EnsureLoaded();
    // `isRunning` stays true after the end, so it is the empty end date that lets a finish be
    // counted only once per race. With a target of 15, the race is complete as soon as the current
    // level is 15.
    if (!race || !race->isRunning || CurrentLevel() < race->targetLevel || !race->endDate.empty()) return;
    _eventNumber++;
    _data->EventNumber++;
    if (_analytics) {
        // Place and remaining minutes are read while the race is still open, before its end is
        // recorded below.
        const int place = GetRealPlayerPlace();
        _analytics->EventAction("race", _eventNumber, "end", place, RemainingMinutes());
    }
    race->RaceEndDate(CurrentLevel(), "");
    SetDirty();
}

void RaceManager::AfterLinkWithCanvas(RaceCanvas*) {
    EnsureLoaded();
    // Until a canvas has linked, OnFrame leaves the race alone and cannot end it by time.
    _isInitialized = true;
    HandlePlayerRaceComplete();
}

// Ends a race whose time has run out while nobody has finished it.
void RaceManager::OnFrame() {
    if (!_isInitialized || !race || raceEndedOnLevel != -1 || !race->endDate.empty() ||
        race->levelWhenRaceEnded != -1 || race->targetDate.empty() || race->GetTimeLeft().TotalSeconds() > 0)
        return;
    // Listeners are told before the end is recorded, so they still find the race without an end
    // date.
    onEnd.Invoke();
    const int level = CurrentLevel();
    race->RaceEndDate(level, "");
    raceEndedOnLevel = level;
}

// Dates the end at the moment the opponent finished, which may lie before now. Once an end is
// recorded, later calls change nothing.
void RaceManager::EndRaceByFakePlayer(DateTime moment) {
    if (!race || !race->isRunning || !race->endDate.empty()) return;
    race->RaceEndDate(CurrentLevel(), moment.ToRoundTripString());
}

void RaceManager::DestroyRace() {
    // Keeps CanOfferRace from offering a new race on the level where this one was cleared.
    raceRewardedOnlevel = CurrentLevel();
    ResetRaceData();
}

// Empties the records of the listed opponents but keeps the entries, creating those that do not
// exist yet.
void RaceManager::ClearOpponentRecords() {
    for (const FakeRacePlayerDetails& details : lstFakeRacePlayerDetails) {
        FakePlayerPersistentData& record = GetOrCreateFakePlayer(details.name);
        record.PlayerProgressPattern.clear();
        record.PercentWhenRaceEnd = 0;
    }
}

void RaceManager::ResetRaceData() {
    EnsureLoaded();
    ClearOpponentRecords();
    // An empty race takes the old one's place and is saved over it, so the record goes back to
    // levels of -1 and no dates.
    race = std::make_unique<Race>(this);
    race->SaveRace();
    SetDirty();
}

// Clears the saved race fields and leaves the event number and the declined level as they are. The
// Race object in memory is not touched.
void RaceManager::DeleteRaceModePlayerPrefs() {
    EnsureLoaded();
    _data->RaceLevelWhenRaceEnded = -1;
    _data->RaceStartLevel = -1;
    _data->RaceTargetLevel = -1;
    _data->RaceIsRunning = false;
    _data->RaceStartDate.clear();
    _data->RaceTargetDate.clear();
    _data->RaceEndDate.clear();
    ClearOpponentRecords();
    SetDirty();
}

RaceManager::FakePlayerPersistentData& RaceManager::GetOrCreateFakePlayer(const std::string& name) {
    EnsureLoaded();
    for (auto& record : _data->FakePlayers)
        if (record && record->Name == name) return *record;
    auto record = std::make_shared<FakePlayerPersistentData>();
    record->Name = name;
    // The list holds shared pointers, so the reference returned stays valid when more opponents
    // are added.
    _data->FakePlayers.push_back(record);
    SetDirty();
    return *record;
}

// Copies from the Race to the record, the opposite way to the RaceStartLevel group of getters. The
// number of levels is not part of the record.
void RaceManager::SaveDataRace() {
    EnsureLoaded();
    _data->RaceStartLevel = race->startLevel;
    _data->RaceTargetLevel = race->targetLevel;
    _data->RaceLevelWhenRaceEnded = race->levelWhenRaceEnded;
    _data->RaceStartDate = race->startDate;
    _data->RaceTargetDate = race->targetDate;
    _data->RaceEndDate = race->endDate;
    _data->RaceIsRunning = race->isRunning;
    SetDirty();
}

void RaceManager::MarkRaceDataDirty() {
    SetDirty();
}

void RaceManager::SetDirty() {
    if (_data) _progressManager->SetDirty(SAVE_KEY);
}

// Shifts both dates by the same amount, so the race keeps its length. A positive value moves them
// later and leaves more time; a negative one moves them earlier and uses time up.
void RaceManager::ProgressInTime(double valueInMinutes) {
    const RaceStatus status = GetRaceStatus();
    if (!status.isRaceStarted || status.isRaceEnded) return;
    DateTime start, target;
    if (!ReadDate(race->startDate, start) || !ReadDate(race->targetDate, target)) return;
    const DateTime now = Now();
    double value = valueInMinutes;
    if (value >= 0)
        value = std::min(value, (now - start).TotalMinutes());
    else
        value = std::max(value, -(target - now).TotalMinutes());
    // Part of a minute counts as a whole step, so 2.5 takes three.
    const int steps = int(std::ceil(std::abs(value)));
    const TimeSpan minute = TimeSpan::FromMinutes(value >= 0 ? 1 : -1);
    for (int i = 0; i < steps; i++) {
        start += minute;
        target += minute;
        race->startDate = start.ToRoundTripString();
        race->targetDate = target.ToRoundTripString();
        // Querying the opponents at every minute, and not once after the whole shift, lets the
        // loop stop at the step where the race turns out to have ended.
        for (auto& player : race->racePlayers)
            if (player && !player->IsReal()) player->GetProgress();
        race->SaveRace();
        if (GetRaceStatus().isRaceEnded) break;
    }
}

// After a refusal the offer rests for `triggerEveryLevel` levels: declined on level 6 with a step
// of 5, it returns at level 11. A declined level of -1 means there was no refusal.
bool RaceManager::CanOfferRace(int currentLevel, const RaceStatus& status, int startingLevel,
                               int triggerEveryLevel) const {
    return currentLevel >= startingLevel && AvailablePrize() && currentLevel != lastPromptedLevel &&
           currentLevel != raceRewardedOnlevel &&
           (promptDeclinedOnLevel == -1 || currentLevel >= promptDeclinedOnLevel + triggerEveryLevel) &&
           !status.isRaceStarted && !status.isRaceEnded;
}

bool RaceManager::ShouldShowResults(int currentLevel, const RaceStatus& status) const {
    return status.isRaceStarted && status.isRaceEnded && currentLevel != raceEndedOnLevel && AvailablePrize();
}

// Stops short of the finish: with a target level of 10 the standings show up to level 8, and not
// at 9.
bool RaceManager::ShouldShowLeaderboard(int currentLevel, const RaceStatus& status) const {
    return status.isRaceStarted && status.isTimeLeft && !status.isRaceEnded && race &&
           currentLevel < race->targetLevel - 1;
}
