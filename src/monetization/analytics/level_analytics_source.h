#pragma once

#include <string>

namespace Analytics {

/// What the game analytics reads of the level being played: its number and check points, the mode and city, the keys
/// picked up and the cash it earned. The level's own services answer it once they exist (level progress, the game
/// loader's turn-left flag, the level builder's city, the turn-left level's progress, the keys service and the result
/// screen); without one bound the analytics reports a first level outside any city.
class ILevelAnalyticsSource {
public:
    virtual ~ILevelAnalyticsSource() = default;

    /// The level to play next, which is the level being played while one runs; never below 1.
    virtual int CurrentLevel() const = 0;
    /// The saved check point of that level.
    virtual int GetCheckpoint(int levelNumber, bool isTurnLeft) const = 0;
    /// The level being played, or the next one loaded, is a turn-left bonus level.
    virtual bool IsTurnLeft() const = 0;
    /// The city of the level in the builder's order (0 New York City to 10 Italy); -1 without a level builder.
    virtual int Location() const = 0;
    /// "{finished}/{all}" cars of the turn-left level.
    virtual std::string TurnLeftProgress() const = 0;
    /// The keys service remembers the keys held as a level starts...
    virtual void SnapshotKeysAtLevelStart() = 0;
    /// ...and tells how many more it holds now.
    virtual int KeysCollectedOnLevel() const = 0;
    /// The cash the result screen credits for the level.
    virtual int CashEarnedInLevel() const = 0;
};

}  // namespace Analytics
