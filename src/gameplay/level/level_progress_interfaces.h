#pragma once

#include "common/events/disposable_action.h"

/// The player's level number and the check points reached on the level being played, as the rest of the game sees
/// them. The turn-left bonus level never has check points.
class ILevelProgressManager {
public:
    virtual ~ILevelProgressManager() = default;

    /// Fired with the new level when it changes.
    virtual Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() = 0;
    /// 1-based; at least 1 after start-up.
    virtual int CurrentLevel() const = 0;
    /// Values below 1 count as 1. A new level starts again at check point 0.
    virtual void SetCurrentLevel(int level) = 0;
    /// 0 for any level but the current one, for a level below 1 and for the turn-left level.
    virtual int GetCheckpoint(int levelNumber, bool isTurnLeft) const = 0;
    /// Stores 0 for a level other than the current one; ignored for a level below 1 and for the turn-left level.
    virtual void SetCheckpoint(int levelNumber, bool isTurnLeft, int checkpoint) = 0;
};
