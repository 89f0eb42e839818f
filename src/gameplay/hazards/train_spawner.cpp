/*
 * Builds one train per template when created, parks them switched off and reuses them in turn.
 * Spawning waits a random time, then SpawnTrain starts the lamps, resets the next train and
 * switches it on. The loop runs until a train that was hit sets stopSpawning.
 */
#include "gameplay/hazards/train_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/train_control.h"

void TrainSpawner::OnCreate() {
    // Which livery comes first only decorates, so it never draws from the game's generator.
    static RandomGenerator liveries(0x7e41c2d9);
    liveries.Shuffle(Trains);
    if (trainDestoryer && !trainDestoryer->Get<Rigidbody>()) {
        // A body, so that the trains running into it are reported; it never moves.
        auto& body = trainDestoryer->Add<Rigidbody>();
        body.SetUseGravity(false);
        body.SetKinematic(true);
    }
    for (const Template& train : Trains) {
        newTrain = Instantiate(train, {.parent = Owner(), .position = ParkingPlace});
        newTrainControl = newTrain->Get<TrainControl>();
        // An instance without a TrainControl stays switched off and never joins the line.
        if (newTrainControl) {
            newTrainControl->elevation = elevation;
            newTrainControl->trainSpawner = this;
            newTrainControl->path = path;
            SpawnedTrains.push_back(newTrainControl);
        }
        newTrain->SetActive(false);
    }
}

void TrainSpawner::OnStart() {
    spawnTime = 0;
    StartRoutine(Spawning());
}

Routine TrainSpawner::Spawning() {
    while (true) {
        // OnStart sets the time to 0, so the first train leaves without a wait.
        if (spawnTime > 0) co_await Seconds(spawnTime);
        // Tested after the wait, so a hit during it still cancels the train that was due.
        if (stopSpawning) co_return;
        spawnTime = Random().Range(MinSpawnTime, MaxSpawnTime);
        SpawnTrain(0);
    }
}

void TrainSpawner::SpawnTrain(float initialDistance) {
    _signal.Stop();
    // Two flashing routines would fight over the same lamps. One run lasts 6 x 2 x 0.15 = 1.8
    // seconds, well within the default shortest wait of 4.5.
    _signal = StartRoutine(Signal());
    if (SpawnedTrains.empty()) return;
    Ref<TrainControl> train = SpawnedTrains[std::size_t(spawnTrainIndex)];
    // Three trains go in the order 0, 1, 2, 0.
    spawnTrainIndex = (spawnTrainIndex + 1) % int(SpawnedTrains.size());
    if (!train) return;
    train->distanceTravelled = initialDistance;
    // A train still on its way starts over.
    train->Owner().SetActive(false);
    train->Owner().SetActive(true);
    train->OnSpawn();
}

Routine TrainSpawner::Signal() {
    auto light = [](const Ref<SceneObject>& lamp, bool on) {
        if (lamp) lamp->SetActive(on);
    };
    for (int flash = 0; flash < SignalFlashes; flash++) {
        light(TrainSignalLightLeft, true);
        light(TrainSignalLightRight, false);
        co_await Seconds(SignalSeconds);
        light(TrainSignalLightLeft, false);
        light(TrainSignalLightRight, true);
        co_await Seconds(SignalSeconds);
    }
    // The last pair ends with the right lamp's turn; both are put out here.
    light(TrainSignalLightLeft, false);
    light(TrainSignalLightRight, false);
}
