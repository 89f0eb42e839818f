/*
 * Carries the train along its path by distance at each physics step and switches it off at the
 * trigger that ends the run. OnSpawn starts the delayed horn for each new run. A hit ends in Stop,
 * whose hitWithCar flag freezes the train and which also halts the spawner.
 */
#include "gameplay/hazards/train_control.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/path/path.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/hazards/train_spawner.h"

void TrainControl::OnCreate() {
    if (!_audioSource) _audioSource = Owner().Get<AudioSource>();
    if (!_audioSource) Log::Warning("Can't find AudioSource component");
}

void TrainControl::OnSpawn() {
    // A train sent off again within the delay would otherwise sound two horns.
    _horn.Stop();
    _horn = StartRoutine(Horn());
}

Routine TrainControl::Horn() {
    co_await Seconds(HornDelay);
    if (_audioSource)
        if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance())
            audio->PlayTrainHornSound(*_audioSource, HornVolume);
}

void TrainControl::OnPhysicsStep() {
    if (!path || hitWithCar) return;
    distanceTravelled += speed * FrameTime::PhysicsStep;
    const VertexPath& track = path->Vertices();
    EvaluatedPosition = track.PointAtDistance(distanceTravelled) + elevation;
    // No roll: the train keeps level across the track's sideways tilt.
    const Vec3 direction = track.DirectionAtDistance(distanceTravelled);
    const float yaw = std::atan2(direction.x, direction.z);
    // A positive turn about x tips the nose down, hence the minus: a direction.y of 0.1 gives
    // about -5.7 degrees. The clamp keeps a rounding error just past 1 from making asin return
    // NaN.
    const float pitch = -std::asin(std::clamp(direction.y, -1.f, 1.f));
    rot = glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
    Owner().SetPosition(EvaluatedPosition);
    Owner().SetRotation(rot);
}

void TrainControl::OnTriggerEnter(Collider& other) {
    // Switched off, not destroyed, so that the spawner can send it again.
    if (other.Owner().Tag() == "CarDestroyer") Owner().SetActive(false);
}

void TrainControl::GotHit(Vec3, Vec3, bool) {
    if (hitWithCar) return;
    StartRoutine(Stop());
}

Routine TrainControl::Stop() {
    co_await NextFrame();
    // Several hits before the next frame each start this routine, as the flag is not yet set; this
    // check lets just the first one through.
    if (hitWithCar) co_return;
    hitWithCar = true;
    if (trainSpawner) {
        if (auto result = GameOverCanvasControl::Instance()) {
            auto& list = result->TrainHitSpawners;
            const Ref<SceneObject> spawner(trainSpawner->Owner());
            // Keeps the spawner from being listed twice.
            if (std::ranges::find(list, spawner) == list.end()) list.push_back(spawner);
        }
        trainSpawner->stopSpawning = true;
    }
    if (_audioSource) _audioSource->Stop();
}
