#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "features/race/race_status.h"

class FakeRacePlayer;
class RaceManager;
class RacePlayer;

/// One race: when it began and must end, the levels it runs over, and its five racers in their fixed order. Dates
/// are local times in the round-trip form. An empty race has no dates, levels of -1 and no racers.
class Race {
public:
    static constexpr const char* OpponentNames[] = {"Dani", "Alex", "John", "Emma"};

    explicit Race(RaceManager* manager);
    ~Race();

    /// Sets the dates and levels, puts in the racers with their speeds for a new race, and saves.
    void StartRace(DateTime startDate, DateTime targetDate, int startLevel, int amountOfLevelsToComplete);
    void SetInitialRaceData(DateTime startDate, DateTime targetDate, int startLevel, int amountOfLevelsToComplete);
    /// "You" and the four opponents, with empty patterns.
    void GeneratePlayersControl();
    void SetFakePlayersBasedOnVariant();
    void SaveRace();
    /// Restores the race from the saved record; its opponents get new patterns on their first query.
    void LoadRace();
    /// Records the end once: at `endDateValue`, or now when it is empty.
    void RaceEndDate(int currentLevel, const std::string& endDateValue);
    /// Minutes for each of the race's levels, adding up to about a random factor times the race's length.
    std::vector<float> GeneratePatterns(float startWeight, float endWeight, bool forceFastPlayer);
    void SaveFakePlayerPattern(const FakeRacePlayer& player);
    TimeSpan GetTimeLeft() const;
    bool IsRaceStarted() const { return !targetDate.empty(); }
    RaceStatus Status() const;
    /// The racers by progress, greater first, each queried once; ties keep the fixed order, so the player wins them.
    std::vector<std::shared_ptr<RacePlayer>> Ranked() const;
    /// Lets go of the racers, which then report 0 to any screen still holding them.
    void Detach();
    /// Tells once that an opponent's query found the race not begun, `elapsed` after its start: the screens ask
    /// several times a second, and a start ahead of the clock (the clock was set back) holds for a long while.
    void ReportNotStarted(TimeSpan elapsed, DateTime now);
    /// A query found the race begun: a later stop of the clock is told again.
    void ReportStarted() { _notStartedReported = false; }

    /// Scales the entries down to `totalMinutesOfRace` when they add up to more, none below `minimumLevelTime`.
    static std::vector<float> AdjustTimes(std::vector<float> levelTimes, float totalMinutesOfRace,
                                          float minimumLevelTime);
    static DateTime LerpDates(DateTime startDate, DateTime endDate, float t);

    std::string startDate, targetDate, endDate;
    int startLevel = -1;
    /// A restored race leaves it at -1.
    int amountOfLevelsToComplete = -1;
    int targetLevel = -1;
    int levelWhenRaceEnded = -1;
    /// From acceptance until the race is cleared, also after its end is recorded.
    bool isRunning = false;
    std::vector<std::shared_ptr<RacePlayer>> racePlayers;
    RaceManager* raceManager = nullptr;

private:
    bool _notStartedReported = false;
};
