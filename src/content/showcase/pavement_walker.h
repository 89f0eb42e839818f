#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Animator;

/// Someone strolling up and down the pavement, who stops and waves at the cab while it is near.
class PavementWalker : public Component {
public:
    /// Metres a second.
    static constexpr float WalkSpeed = 1.3f;
    /// The cab is near within this many metres.
    static constexpr float WaveDistance = 12;

    Ref<Animator> animator;
    Ref<SceneObject> cab;
    /// The stretch of pavement walked, as world z; the walker turns round at either end.
    float fromZ = 0, toZ = 20;

    bool IsWaving() const { return _waving; }

    void OnFrame() override;

private:
    bool _waving = false;
    float _heading = 1;
};
