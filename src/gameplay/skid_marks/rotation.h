#pragma once

#include "engine/scene/component.h"

/// Decor that spins about its own forward axis by a fixed step every frame.
class Rotation : public Component {
public:
    /// Degrees a frame.
    float rotationSpeed = 0;

    void OnFrame() override;
};
