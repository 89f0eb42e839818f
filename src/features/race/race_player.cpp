/*
 * Turns the race's clock into levels. An opponent's usual query measures the minutes from the
 * race's start date to its end date, or to now while none is recorded, and spends them on the
 * pattern's entries; the player's level comes from the manager instead. A query is not a plain
 * read: it may generate and save a pattern, report to the race whether it has started, or end the
 * race through the manager.
 */
#include "features/race/race_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"

namespace {

void LogCreated(const std::string& name, const char* what) {
    if (Device::HasApplication() && Device::Application().IsDebug()) Log::Info("{}{}", name, what);
}

bool ReadDate(const std::string& text, DateTime& result) {
    return !text.empty() && DateTime::TryParse(text, result);
}

}  // namespace

RacePlayer::RacePlayer(std::string playerName, Race* owner) : name(std::move(playerName)), race(owner) {}

RealRacePlayer::RealRacePlayer(Race* owner) : RacePlayer(RealPlayerName, owner) {
    LogCreated(name, ", real player was created");
}

int RealRacePlayer::GetProgress() {
    if (!race) return 0;
    // A recorded end freezes the player's level, so levels played afterwards do not count.
    if (!race->endDate.empty()) return race->levelWhenRaceEnded;
    return race->raceManager ? race->raceManager->CurrentLevel() : 0;
}

FakeRacePlayer::FakeRacePlayer(std::string playerName, Race* owner) : RacePlayer(std::move(playerName), owner) {
    LogCreated(name, ", fake player was created");
}

// Uses the race unchecked, so callers test it first. A filled pattern is kept, so the opponent's
// pace stays the same between queries.
void FakeRacePlayer::EnsurePattern() {
    if (!playerProgressPattern.empty()) return;
    playerProgressPattern = race->GeneratePatterns(0.2f, 1.5f, false);
    race->SaveFakePlayerPattern(*this);
}

int FakeRacePlayer::Walk(float minutes) {
    int index = 0;
    const int count = int(playerProgressPattern.size());
    // With entries of 2 and 3 minutes, 4 minutes use up the first and leave 2 of the next 3: index
    // 1, fraction 2/3. Minutes exactly equal to an entry leave the opponent on it, with fraction
    // 1.
    while (index < count && minutes - playerProgressPattern[index] > 0) {
        minutes -= playerProgressPattern[index];
        index++;
    }
    currentLevel = index;
    if (index < count) levelProgress = minutes / playerProgressPattern[index];
    return index;
}

int FakeRacePlayer::ReworkedProgress() {
    if (!race) return 0;
    EnsurePattern();
    DateTime start, end;
    // A start that does not read as a date is taken as a race that has not begun.
    if (!ReadDate(race->startDate, start)) {
        race->ReportNotStarted({}, {});
        return 0;
    }
    const DateTime now = race->raceManager->Now();
    // A recorded end stops the opponents' clock too.
    if (!ReadDate(race->endDate, end)) end = now;
    const TimeSpan elapsed = end - start;
    if (elapsed.TotalSeconds() <= 0) {
        race->ReportNotStarted(elapsed, now);
        return 0;
    }
    race->ReportStarted();
    const int index = Walk(float(elapsed.TotalMinutes()));
    if (index < int(playerProgressPattern.size())) return race->startLevel + index;
    race->raceManager->EndRaceByFakePlayer(end);
    return race->startLevel + int(playerProgressPattern.size()) + 1;
}

int FakeRacePlayer::ControlProgress() {
    if (!race) return 0;
    DateTime start, target;
    if (!ReadDate(race->startDate, start) || !ReadDate(race->targetDate, target)) {
        Log::Error("Unable to return valid progress.");
        return 0;
    }
    DateTime end;
    if (ReadDate(race->endDate, end))
        end = std::min(end, target);
    else
        end = race->raceManager->Now();
    const double raceSeconds = (target - start).TotalSeconds();
    // A race of no positive length counts as fully elapsed, which avoids a division by zero.
    const float elapsed = raceSeconds > 0 ? std::clamp(float((end - start).TotalSeconds() / raceSeconds), 0.f, 1.f) : 1;
    const float fraction = std::clamp(elapsed * percentWhenRaceEnd, 0.f, 1.f);
    const int goal = race->startLevel + race->raceManager->amountOfLevelsToComplete;
    // From level 10 with 35 levels to complete, half the time gone and `percentWhenRaceEnd` 0.5,
    // the fraction is 0.25 and the level 18.75, returned as 18.
    const float level = float(race->startLevel) + float(goal - race->startLevel) * fraction;
    if (level >= float(goal)) race->raceManager->EndRaceByFakePlayer(end);
    return int(std::floor(level));
}

int FakeRacePlayer::SimulateProgress(DateTime simulationTime) {
    if (!race) return 0;
    EnsurePattern();
    DateTime start;
    if (!ReadDate(race->startDate, start)) return 0;
    // Read first, because Walk overwrites it.
    const int previous = currentLevel;
    const int index = Walk(float((simulationTime - start).TotalMinutes()));
    if (index < int(playerProgressPattern.size())) return race->startLevel + index + 1;
    race->raceManager->EndRaceByFakePlayer(simulationTime);
    return race->startLevel + previous;
}

bool PlayerProgressComparer::operator()(const std::shared_ptr<RacePlayer>& a,
                                        const std::shared_ptr<RacePlayer>& b) const {
    // Strict, so racers on the same level count as equal.
    return a->GetProgress() > b->GetProgress();
}
