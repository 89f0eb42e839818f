#include "content/game_scene/ride_starter.h"

#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/level/level_manager.h"

void RideStarter::OnCreate() {
    Ref<RideStarter> self = this;
    AddTo(AddListener(LevelManager::LoadLevelAction(),
                      [self](int) {
                          if (self) self->SpawnCar();
                      }),
          _disposable);
}

void RideStarter::OnDestroy() {
    _disposable.Dispose();
}

void RideStarter::SpawnCar() {
    if (!car) return;
    SceneObject& spawned = Instantiate(car);
    if (!camera) return;
    // The camera keeps the offset it was placed at from the car's start, taken as it is enabled again.
    camera->Player = spawned;
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}
