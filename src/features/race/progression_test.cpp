/*
 * Finds the level reached after a given time by taking each level's minutes off the elapsed time
 * until one no longer fits, then stores and logs the result.
 */
#include "features/race/progression_test.h"

#include "engine/core/log.h"

void ProgressionTest::ProcessProgression() {
    if (elapsedTime == 0) {
        Log::Info("Race didn't start.");
        return;
    }
    float remaining = elapsedTime;
    const int count = int(playerProgressionPattern.size());
    for (int index = 0; index < count; index++) {
        // For 20 minutes, 7 and 9 come off and leave 4 of the third level's 11: index 2, progress
        // about 0.36. At exactly 7 minutes the first level still counts, at full progress.
        if (remaining - playerProgressionPattern[index] > 0) {
            remaining -= playerProgressionPattern[index];
            continue;
        }
        currentLevel = index;
        // Guards the division against a level of zero minutes.
        levelProgress = playerProgressionPattern[index] > 0 ? remaining / playerProgressionPattern[index] : 0;
        Log::Info("Player is currently at Level {} out of {} with {}% progress and an overall progress of {}",
                  index + 1, 15, levelProgress * 100, float(index) / 15 * 100);
        return;
    }
    Log::Info("Race completed.");
}
