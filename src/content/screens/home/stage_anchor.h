#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Takes a model stage out of the screens it was built with, to a place of its own in the scene's world: the screens
/// are laid out in the interface's small units, where the stage's models and camera would shrink to nothing.
class StageAnchor : public Component {
public:
    Vec3 where{};

    void OnCreate() override;
};
