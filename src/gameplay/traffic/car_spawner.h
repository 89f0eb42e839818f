#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class EnemyCarControl;
class ILevelProgressManager;
class Path;
struct EnemyCarList;

namespace Gameplay::Player {

/// One lane of traffic: a path and a fixed ring of traffic cars that it feeds onto the path's start at random
/// intervals and moves along it every physics step; a car that reaches the lane's end is parked until its turn comes
/// again. Busier with the level: more cars, and shorter intervals where the lane's bounds allow.
class CarSpawner : public Component {
public:
    /// Places the next car of the ring at `initialDistance` along the path, unless the newest car cannot move.
    void SpawnCar(float initialDistance);
    /// One physics step for every car of the lane.
    void MoveCars();
    /// Parks every car and stops the lane.
    void StopSpawning();
    /// Parks the cars the player's car hit and starts the lane again from its first car.
    void RestartCarSpawner();

    /// Shuffles in place, each order equally likely.
    template <class T>
    static void ReshuffleCars(std::vector<T>& cars) {
        const int n = int(cars.size());
        for (int i = 0; i < n; i++) std::swap(cars[std::size_t(i)], cars[std::size_t(Random().Range(i, n))]);
    }

    const std::vector<Ref<EnemyCarControl>>& SpawnedCars() const { return _spawnedCars; }
    int SpawnCarIndex() const { return spawnCarIndex; }
    bool IsStopped() const { return _stopSpawning; }
    float SpawnDelay() const { return _spawnDelay; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Set in the lane's layout.
    std::shared_ptr<const EnemyCarList> EnemyCarsList;
    Ref<Path> path;
    /// Seconds.
    float MaxSpawnTime = 2;
    float MinSpawnTime = 0.8f;
    /// Tagged "CarDestroyer"; put at the path's end.
    Ref<SceneObject> CarDestoryer;
    /// Added to every point taken from the path.
    Vec3 elevation{0};
    bool doNotChangeSpawnRange = false;
    float MaxSpawnTimeMax = 2.75f;
    float MinSpawnTimeMin = 1.75f;
    /// Units per second.
    float speed = 10;

    /// The templates chosen for this level, in the ring's order.
    std::vector<Template> EnemyCars;

private:
    static constexpr float SpawnedFillSpacing = 40;
    static constexpr float FillJitter = 0.05f;
    static constexpr float CarMass = 100;
    static constexpr float CarDamping = 0.1f;
    inline static const Vec3 ParkedAt{-3000, 2000, 3000};

    float NextDelay() const { return Random().Range(MinSpawnTime, MaxSpawnTime); }

    ILevelProgressManager* _levelProgressManager = nullptr;
    /// A car's index here is its id.
    std::vector<Ref<EnemyCarControl>> _spawnedCars;
    int spawnCarIndex = 0;
    float _spawnDelay = 0;
    float _elapsedSpawnDelay = 0;
    bool _stopSpawning = false;
    bool _lastCarCantMove = false;
};

}  // namespace Gameplay::Player
