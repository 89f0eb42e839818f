#pragma once

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// Keeps the camera at a fixed offset from the car, and rises over the monument at the end of a city.
class CameraFollow : public Component {
public:
    /// The city-finish move.
    void AnimateCamera();

    /// Set it before the camera is enabled: the offset is taken then.
    Ref<SceneObject> Player;
    /// Camera position minus `Player` position, taken when enabled.
    Vec3 diff{0};
    /// Set when the level ends or fails; the revive clears it.
    bool stopFollowing = false;

    void OnEnable() override;
    void OnLateFrame() override;

    static constexpr float FinishFarClip = 150, FinishHeight = 29;
    /// How high on the monument the risen camera looks.
    static constexpr float MonumentLookHeight = 6;

private:
    Routine RiseOverMonument();
};
