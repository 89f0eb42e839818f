#pragma once

#include <vector>

#include "common/factory/singleton.h"

/// A debug view of how an opponent walks a fixed pattern of fifteen levels after `elapsedTime` minutes.
class ProgressionTest final : public Singleton<ProgressionTest> {
public:
    std::vector<float> playerProgressionPattern{7, 9, 11, 6, 13, 9, 10, 12, 8, 11, 14, 9, 6, 0, 10};
    /// Minutes since the race's start.
    float elapsedTime = 0;
    int currentLevel = -1;
    float levelProgress = 0;

    /// Logs where the opponent stands.
    void ProcessProgression();
};
