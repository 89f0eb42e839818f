#pragma once

#include "engine/scene/component.h"

/// Decor that turns about its own up axis at a steady rate.
class Rotator : public Component {
public:
    /// Degrees a second.
    float _speed = 0;

    void OnFrame() override;
};
