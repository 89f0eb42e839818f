#pragma once

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "gameplay/level/level_progress_interfaces.h"

/// The player's level as a test sets it by hand: `level` is the current level, and every check point is 0.
class HandLevels final : public Object, public ILevelProgressManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override { return changed; }
    int CurrentLevel() const override { return level; }
    void SetCurrentLevel(int value) override { level = value; }
    int GetCheckpoint(int, bool) const override { return 0; }
    void SetCheckpoint(int, bool, int) override {}

    Velmora::DisposableActions::DisposableAction<int> changed;
    int level = 1;

    BOOST_DESCRIBE_CLASS(HandLevels, (Object, ILevelProgressManager), (), (), ())
};
