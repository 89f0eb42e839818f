#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

class Race;

/// One of the five racers. Progress is the level the racer has reached, worked out anew from the clock at every
/// query.
class RacePlayer {
public:
    RacePlayer(std::string playerName, Race* owner);
    virtual ~RacePlayer() = default;

    virtual int GetProgress() = 0;
    virtual bool IsReal() const { return false; }

    std::string name;
    /// None once the race it ran in has been cleared; such a racer reports 0.
    Race* race = nullptr;
};

/// The player, "You": the level played now, or the level on which the race ended.
class RealRacePlayer final : public RacePlayer {
public:
    static constexpr const char* RealPlayerName = "You";

    explicit RealRacePlayer(Race* owner);

    int GetProgress() override;
    bool IsReal() const override { return true; }
};

/// A simulated opponent, who spends the minutes of its pattern on its levels one after another.
class FakeRacePlayer final : public RacePlayer {
public:
    FakeRacePlayer(std::string playerName, Race* owner);

    /// The pattern walk; an opponent that has used up its pattern ends the race.
    int GetProgress() override { return ReworkedProgress(); }
    int ReworkedProgress();
    /// A straight line from the start to the goal, scaled by `percentWhenRaceEnd`.
    int ControlProgress();
    /// The pattern walk at a given moment.
    int SimulateProgress(DateTime simulationTime);

    /// Minutes spent on each level, in order; generated on the first query when empty.
    std::vector<float> playerProgressPattern;
    float percentWhenRaceEnd = 0;
    /// Index of the pattern entry the opponent is on, as of the last query.
    int currentLevel = 0;
    /// Fraction of that entry already spent, as of the last query.
    float levelProgress = 0;

private:
    void EnsurePattern();
    /// Entries used up within `minutes`, with the fraction of the next; the count equals the length when all are.
    int Walk(float minutes);
};

/// Orders racers by progress, greater first.
struct PlayerProgressComparer {
    bool operator()(const std::shared_ptr<RacePlayer>& a, const std::shared_ptr<RacePlayer>& b) const;
};
