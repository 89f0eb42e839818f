/*
 * Keeps at most one police car in play, led by the chase star ability's active flag. When the flag
 * turns on, HandleChangeActiveChase calls SpawnPolice, which takes a car from the pool, places it
 * behind the player and listens for its wreck; when it turns off, the car is returned. A wreck
 * returns the car too and, while the chase still runs, spawns again. Cars are reused, so the wreck
 * subscription belongs to one placement and is dropped by ReturnCurrentCar.
 */
#include "gameplay/police/police_car_spawn_ability.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/path/vertex_path.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/police/police_spawn_config.h"

using namespace Velmora::DisposableActions;

void PoliceCarSpawnAbility::Inject(Injector& inject) {
    inject.Optional(_objectCreator);
}

void PoliceCarSpawnAbility::Initialize() {
    _pool.RegisterFactory(PoolKey, [this] { return SpawnPoliceCar(); });
    _playerFilter =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<Gameplay::Player::PathFollowerAbility>().Build(
            &_disposable);
    if (auto* stars = GetAbility<PoliceChaseStarAbility>()) {
        _starAbility = stars;
        AddTo(AddListener(stars->ChangeActiveChase, [this](const bool& active) { HandleChangeActiveChase(active); }),
              _disposable);
    }
}

void PoliceCarSpawnAbility::Dispose() {
    _placementDisposable.Dispose();
    _disposable.Dispose();
    if (_currentPoliceCar) ReturnCurrentCar();
}

bool PoliceCarSpawnAbility::HasTemplate() const {
    return spawnConfig && spawnConfig->policeCar;
}

void PoliceCarSpawnAbility::HandleChangeActiveChase(bool active) {
    if (active) {
        SpawnPolice();
        return;
    }
    if (_currentPoliceCar) ReturnCurrentCar();
}

// Ends the wreck subscription before the car is pooled, so that its next placement does not add a
// second listener. The member is cleared before the release, and a local pointer carries the car
// to the pool. Callers must check that a car is out.
void PoliceCarSpawnAbility::ReturnCurrentCar() {
    _placementDisposable.Dispose();
    GameUnit* car = _currentPoliceCar.Get();
    _currentPoliceCar = nullptr;
    car->Owner().SetActive(false);
    _pool.Release(PoolKey, car);
}

PoliceCarSpawnAbility::GameUnit* PoliceCarSpawnAbility::SpawnPoliceCar() {
    if (!HasTemplate()) return nullptr;
    Ref<SceneObject> parent;
    if (Ref<LevelManager> level = LevelManager::Instance()) parent = &level->Owner();
    SceneObject& made =
        _objectCreator ? _objectCreator->Instantiate(spawnConfig->policeCar, parent)
                       : (parent ? Instantiate(spawnConfig->policeCar, *parent) : Instantiate(spawnConfig->policeCar));
    return made.Get<GameUnit>().Get();
}

// Without a player on a path it returns false and leaves both outputs as they were. A player at 30
// gives 19 on its own path; at 4, with an earlier path of length 50, it gives 50 - 11 = 39 on that
// one; at 4 with no earlier path the distance is held at 0.
bool PoliceCarSpawnAbility::TryGetSpawnPathAndDistance(const VertexPath*& path, float& distance) const {
    GameUnit* player = _playerFilter ? _playerFilter->First() : nullptr;
    auto* mover = player ? player->GetAbility<RigidbodyPathMoveAbility>() : nullptr;
    if (!mover || !mover->CurrentPath()) return false;
    path = mover->CurrentPath();
    float d = mover->DistanceTravelled();
    // Too close to the start of this path: the police car starts on the one before.
    if (Ref<LevelManager> level = LevelManager::Instance();
        d < SpawnBehindDistance && level && level->currentPathIndex > 1)
        if (Ref<Path> previous = level->ReturnAPath(level->currentPathIndex - 2)) {
            path = &previous->Vertices();
            d = path->Length();
        }
    distance = std::max(0.f, d - SpawnBehindDistance);
    return true;
}

void PoliceCarSpawnAbility::SpawnPolice() {
    if (!LevelManager::Instance() || !HasTemplate()) return;
    const VertexPath* path = nullptr;
    float distance = 0;
    // Looked up before the current car is returned, so that a failed lookup leaves that car in
    // play.
    if (!TryGetSpawnPathAndDistance(path, distance)) return;
    // One police car at a time: a second start finds the first still out.
    if (_currentPoliceCar) ReturnCurrentCar();
    GameUnit* car = _pool.Get(PoolKey);
    if (!car) return;
    _currentPoliceCar = car;
    car->Owner().SetActive(true);
    if (auto* mover = car->GetAbility<RigidbodyPathMoveAbility>()) mover->SetVertexPath(path, distance);
    if (auto* death = car->GetAbility<DeathAbility>()) {
        // The car may have gone into the pool wrecked, so it is revived on each placement.
        death->Resurrect();
        Ref<GameUnit> placed = car;
        AddTo(AddListener(death->DeathAction, [this, placed] { OnPoliceCarDestroyed(placed.Get()); }),
              _placementDisposable);
    }
}

void PoliceCarSpawnAbility::OnPoliceCarDestroyed(GameUnit* car) {
    if (!car || !_pool.HasFactory(PoolKey)) return;
    if (_currentPoliceCar.Get() == car) {
        ReturnCurrentCar();
    } else {
        car->Owner().SetActive(false);
        _pool.Release(PoolKey, car);
    }
    // The wrecked car has already been released by now, so the respawn may hand it out again.
    if (_starAbility && _starAbility->IsChaseActive() && LevelManager::Instance()) SpawnPolice();
}
