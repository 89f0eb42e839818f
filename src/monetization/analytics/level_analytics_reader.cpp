/*
 * Answers the analytics' questions about the level from live game services, caching no answers.
 * Level progress and keys are injected once, while the game loader, level manager and result
 * screen are looked up on each call, so an answer follows whichever of them exists at that moment.
 */
#include "monetization/analytics/level_analytics_reader.h"

#include <algorithm>

#include "engine/inject/injector.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/keys_manager.h"

namespace Analytics {

void LevelAnalyticsReader::Inject(Injector& inject) {
    inject.Optional(_levelProgress);
    inject.Optional(_keys);
}

int LevelAnalyticsReader::CurrentLevel() const {
    return _levelProgress ? std::max(1, _levelProgress->CurrentLevel()) : 1;
}

int LevelAnalyticsReader::GetCheckpoint(int levelNumber, bool isTurnLeft) const {
    return _levelProgress ? _levelProgress->GetCheckpoint(levelNumber, isTurnLeft) : 0;
}

bool LevelAnalyticsReader::IsTurnLeft() const {
    Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}

int LevelAnalyticsReader::Location() const {
    Ref<LevelManager> level = LevelManager::Instance();
    // The fallback is -1 because 0 is already a city.
    return level ? int(level->location) : -1;
}

// The turn-left level reports its own cars' progress; until it is in the game no level is one and nothing asks.
std::string LevelAnalyticsReader::TurnLeftProgress() const {
    return "0/0";
}

// Has to run at the level start, before KeysCollectedOnLevel is asked, since that count is
// measured from this snapshot. Without a keys service it does nothing and the count stays 0.
void LevelAnalyticsReader::SnapshotKeysAtLevelStart() {
    if (_keys) _keys->SnapshotKeysAtLevelStart();
}

int LevelAnalyticsReader::KeysCollectedOnLevel() const {
    return _keys ? _keys->GetKeysCollectedOnLevel() : 0;
}

int LevelAnalyticsReader::CashEarnedInLevel() const {
    Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance();
    return result ? result->cashEarnedInThisLevel : 0;
}

}  // namespace Analytics
