#pragma once

#include "common/events/composite_disposable.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class CameraFollow;

/// Puts the player's car on the road once the level has laid it, so that the car asks for its first path, its check
/// point and its passengers only after the level has built them, and sets the camera to follow it.
class RideStarter : public Component {
public:
    Template car;
    Ref<CameraFollow> camera;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SpawnCar();

    Velmora::DisposableActions::CompositeDisposable _disposable;
};
