#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Path;
class RoadCrossManControl;

/// A row of walkers looping along one path at walking pace: pavement strollers, or people on a zebra crossing that
/// the player's car can run over. Once one of its crossing walkers is hit, the whole row stands still.
class ManSpawner : public Component {
public:
    /// Units a second.
    static constexpr float WalkSpeed = 3;
    /// One walker more for every this many units of path.
    static constexpr float Spacing = 25;
    /// How many bodies the walkers are drawn from.
    static constexpr int BodyCount = 24;
    /// Where a new walker waits until the next physics step puts it on the path.
    static constexpr Vec3 ParkingPlace{3000, -2000, 3000};

    /// Shuffles the bodies again, each index from 0 to `BodyCount` - 1 once.
    void ReshufflePeople();
    /// A walker took the next body.
    void ManTaken();
    /// A crossing walker was run over: the spawner is noted for the result screen and every walker stops.
    void ManHitWithCar(RoadCrossManControl& man);
    /// How many walkers a path of that length gets.
    static int WalkersFor(float pathLength);

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The loop walked, wrapping round at its end.
    Ref<Path> path;
    bool DontDestroyMan = false;
    Ref<SceneObject> MenDestroyer;
    /// Added to every point of the path: walkers stand on the pavement.
    Vec3 offset{0, 0.335f, 0};
    /// Makes an `OrvessaManControl`.
    Template RoadSideMan;
    bool RoadCrossManSpawner = false;
    /// Makes a `RoadCrossManControl`.
    Template RoadCrossMan;
    /// The next entry of `RoadSideManArray`.
    int SpawnManSkin = 0;
    std::vector<int> RoadSideManArray;
    bool stopSpawn = false;
    std::vector<Ref<RoadCrossManControl>> SpawnedRoadCrossMen;
    Vec3 EvaluatedPosition{0};
    Quat rot{1, 0, 0, 0};
    /// In creation order, the last one at the path's start.
    std::vector<Ref<SceneObject>> SpawnedMen;
    /// Along the path, one for each of `SpawnedMen`.
    std::vector<float> DistanceTravelledMen;

private:
    void Spawn(float distance);
};
