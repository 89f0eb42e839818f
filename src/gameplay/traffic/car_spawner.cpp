/*
 * Builds a ring of parked cars sized by the level, fills the lane with them at the start, then
 * feeds in the next one whenever a random delay runs out. Frames count the delay and physics steps
 * move the cars. `spawnCarIndex` points at the next car to go, and `_lastCarCantMove` carries the
 * newest car's state from the moving step to the spawning one.
 */
#include "gameplay/traffic/car_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/traffic/enemy_car_control.h"
#include "gameplay/traffic/enemy_car_list.h"

namespace Gameplay::Player {

void CarSpawner::Inject(Injector& inject) {
    inject.Optional(_levelProgressManager);
}

void CarSpawner::OnCreate() {
    const int level = _levelProgressManager ? std::max(1, _levelProgressManager->CurrentLevel()) : 1;
    EnemyCars.clear();
    if (EnemyCarsList) {
        // Every five levels add a car, up to the length of the list: with a normal number of 4,
        // levels 1 to 5 give 4 and level 11 gives 6.
        const int count = std::min(EnemyCarsList->NormalCarNumber + (level - 1) / 5, int(EnemyCarsList->Cars.size()));
        EnemyCars.assign(EnemyCarsList->Cars.begin(), EnemyCarsList->Cars.begin() + std::max(0, count));
    }
    // The shuffle comes after the cut, so it changes the order but not the choice: templates late
    // in the list appear only at higher levels.
    ReshuffleCars(EnemyCars);

    if (path) {
        const VertexPath& vertices = path->Vertices();
        if (CarDestoryer) {
            CarDestoryer->SetPosition(vertices.PointAtDistance(vertices.Length()) + elevation);
            if (!CarDestoryer->Get<Rigidbody>()) {
                auto& body = CarDestoryer->Add<Rigidbody>();
                body.SetUseGravity(false);
                // It only marks the lane's end: nothing may push it away.
                body.SetKinematic(true);
            }
        }
        Owner().SetPosition(vertices.PointAtDistance(0) + elevation);
    }

    if (!doNotChangeSpawnRange) {
        // The upper bound's floor is 3, whatever the layout says.
        MaxSpawnTimeMax = 3;
        // Each level takes 0.5/35 of a second off, which makes 0.5 at level 36. An upper time of 4
        // becomes 3.5 there, while one of 2 is raised to 3 at any level.
        const float d = float(level - 1) * 0.5f / 35;
        MaxSpawnTime = std::max(MaxSpawnTimeMax, MaxSpawnTime - d);
        MinSpawnTime = std::max(MinSpawnTimeMin, MinSpawnTime - d);
    }

    for (std::size_t i = 0; i < EnemyCars.size(); i++) {
        SceneObject& made = Instantiate(EnemyCars[i], {.parent = Ref<SceneObject>(&Owner()), .position = ParkedAt});
        Ref<EnemyCarControl> car = made.Get<EnemyCarControl>();
        if (!car) {
            // A template without the car component gets no place in the ring, so ids stay equal to
            // indexes.
            made.Destroy();
            continue;
        }
        car->carSpawner = this;
        car->SetId(int(_spawnedCars.size()));
        Ref<Rigidbody> body = made.Get<Rigidbody>();
        if (!body) body = made.Add<Rigidbody>();
        body->SetMass(CarMass);
        body->SetDrag(CarDamping);
        body->SetAngularDrag(CarDamping);
        // The path carries the car, so gravity stays off until `GotHit` turns it on.
        body->SetUseGravity(false);
        car->SetBody(body);
        _spawnedCars.push_back(car);
        made.SetActive(false);
    }
}

void CarSpawner::OnStart() {
    // The lane is full before the player sees it.
    const float length = path ? path->Vertices().Length() : 0;
    // A length of 100 gives 3, so four cars go to about 75, 50, 25 and 0. The far ones go first,
    // which leaves the newest car nearest the start. A ring with fewer cars wraps around and
    // places its first ones again.
    const int n = int(std::ceil(length / SpawnedFillSpacing));
    for (int i = n; i >= 0; i--) SpawnCar(float(i) / float(n + 1) * length + Random().Range(-FillJitter, FillJitter));
    _spawnDelay = NextDelay();
    // Puts the cars on the path now instead of at the next physics step.
    MoveCars();
}

void CarSpawner::OnFrame() {
    if (_stopSpawning) return;
    _elapsedSpawnDelay += FrameTime::Delta();
    if (_elapsedSpawnDelay < _spawnDelay) return;
    // The delay restarts even if `SpawnCar` then refuses, so a blocked lane tries again only after
    // another full delay.
    _spawnDelay = NextDelay();
    _elapsedSpawnDelay = 0;
    SpawnCar(0);
}

void CarSpawner::OnPhysicsStep() {
    MoveCars();
}

void CarSpawner::SpawnCar(float initialDistance) {
    if (_lastCarCantMove || _spawnedCars.empty()) return;
    if (const Ref<EnemyCarControl>& car = _spawnedCars[std::size_t(spawnCarIndex)]) {
        car->Running = true;
        car->Owner().SetActive(true);
        car->SetInitialDistance(initialDistance);
    }
    // The index moves on past an empty entry too, so a lost car costs one turn and does not hold
    // up the ring.
    spawnCarIndex = (spawnCarIndex + 1) % int(_spawnedCars.size());
}

void CarSpawner::MoveCars() {
    if (!path || _stopSpawning) return;
    const VertexPath& vertices = path->Vertices();
    for (std::size_t i = 0; i < _spawnedCars.size(); i++) {
        const Ref<EnemyCarControl>& car = _spawnedCars[i];
        const bool moved = car && car->TryMove(speed, vertices, elevation);
        // No new car goes onto the lane's start while the newest one there stands.
        if (int(i) == spawnCarIndex - 1) _lastCarCantMove = !moved;
    }
}

void CarSpawner::StopSpawning() {
    for (const Ref<EnemyCarControl>& car : _spawnedCars)
        if (car) {
            car->Running = false;
            car->Owner().SetActive(false);
        }
    // The flag halts both the delay in `OnFrame` and the moving of cars.
    _stopSpawning = true;
}

void CarSpawner::RestartCarSpawner() {
    // Cars that were not hit stay as they are. The time already counted towards the next spawn is
    // kept as well.
    for (const Ref<EnemyCarControl>& car : _spawnedCars)
        if (car && car->hitWithCar) {
            car->Running = false;
            car->Owner().SetActive(false);
        }
    _stopSpawning = false;
    _lastCarCantMove = false;
    spawnCarIndex = 0;
}

}  // namespace Gameplay::Player
