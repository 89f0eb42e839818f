#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Path;
class TrainControl;

/// The railway of a level crossing: it sends its trains along the track one after another, every few seconds, and
/// flashes the crossing's two lamps as each one sets off. After a train has hit the player's car it sends no more.
class TrainSpawner : public Component {
public:
    /// Seconds one lamp stays lit before the other takes over.
    static constexpr float SignalSeconds = 0.15f;
    /// Left-right pairs shown for each train.
    static constexpr int SignalFlashes = 6;
    static constexpr Vec3 ParkingPlace{-3000, 2000, 3000};

    /// Starts the next train of the shuffled line `initialDistance` along the track, from the beginning if it is
    /// still running.
    void SpawnTrain(float initialDistance);

    void OnCreate() override;
    void OnStart() override;

    /// Shuffled when the spawner is made; one train of each.
    std::vector<Template> Trains;
    /// The track.
    Ref<Path> path;
    /// Seconds until the next train.
    float spawnTime = 0;
    float MaxSpawnTime = 6.5f;
    float MinSpawnTime = 4.5f;
    int spawnTrainIndex = 0;
    bool stopSpawning = false;
    /// Above the track, for every train.
    Vec3 elevation{0};
    Ref<SceneObject> TrainSignalLightLeft, TrainSignalLightRight;
    /// One of each template, in the shuffled order.
    std::vector<Ref<TrainControl>> SpawnedTrains;
    Ref<SceneObject> newTrain;
    Ref<TrainControl> newTrainControl;
    /// At the track's end: a train that reaches it is put away.
    Ref<SceneObject> trainDestoryer;

private:
    Routine Spawning();
    Routine Signal();

    RoutineHandle _signal;
};
