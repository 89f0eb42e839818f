/*
 * Keeps a running count of check points beside the saved one, which is stored per level and
 * separately for the turn-left level. `SetCarToCheckPoint` loads the saved count into the running
 * one, and `AddCheckPoint` carries on from there.
 */
#include "gameplay/level/check_point_manager.h"

#include "gameplay/level/game_loader.h"

#include "engine/inject/injector.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_interfaces.h"

void CheckPointManager::Inject(Injector& inject) {
    inject.Optional(_levelProgressManager);
}

void CheckPointManager::OnDestroy() {
    _disposable.Dispose();
}

int CheckPointManager::Level() const {
    Ref<LevelManager> level = LevelManager::Instance();
    return level ? level->currentLevelNumber : 0;
}

int CheckPointManager::GetCheckPoint() const {
    // Without a progress manager the answer is 0, which means starting from the beginning.
    return _levelProgressManager ? _levelProgressManager->GetCheckpoint(Level(), IsTurnLeft()) : 0;
}

void CheckPointManager::AddCheckPoint() {
    _currentCheckPoint++;
    // With 3 saved and a running count that goes from 0 to 1, the saved 3 stays.
    if (_levelProgressManager && GetCheckPoint() < _currentCheckPoint)
        _levelProgressManager->SetCheckpoint(Level(), IsTurnLeft(), _currentCheckPoint);
}

void CheckPointManager::ResetCheckPoint() {
    _currentCheckPoint = 0;
    if (_levelProgressManager) _levelProgressManager->SetCheckpoint(Level(), IsTurnLeft(), 0);
}

void CheckPointManager::SetCarToCheckPoint(Velmora::UnitsExtensions::GameUnit& car) {
    const int checkPoint = GetCheckPoint();
    // Set before the early returns. Resuming at 2, the next check point then counts as 3 and is
    // saved.
    _currentCheckPoint = checkPoint;
    if (checkPoint <= 0) return;
    Ref<LevelManager> level = LevelManager::Instance();
    // The path has to be switched first, because both abilities below place the car on their
    // current path.
    if (!level || !level->TrySetCheckPointPath(checkPoint, car)) return;

    if (auto* follower = car.GetAbility<Gameplay::Player::PathFollowerAbility>()) {
        follower->SetPosOnCurrentPaths(DistanceTravelledCheckPointOffset);
        // Seats the one passenger the car resumes with.
        follower->CurrentMansRiding();
    }
    if (auto* mover = car.GetAbility<RigidbodyPathMoveAbility>())
        mover->SetPosOnCurrentPath(DistanceTravelledCheckPointOffset);
    // Colours one step for each check point already passed, so the progress bar matches the
    // resumed position.
    if (Ref<GameCanvasControl> canvas = level->Canvas(); canvas && canvas->progressBar)
        for (int i = 0; i < checkPoint; i++) canvas->progressBar->ColorBar(false);
}

bool CheckPointManager::IsTurnLeft() {
    const Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}
