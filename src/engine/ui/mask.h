#pragma once

#include "engine/scene/component.h"

/// Clips what is below the element to its rectangle, both drawing and touching. Under rotation the clip is the
/// rectangle's bounds on screen.
class Mask : public Component {
public:
    /// Whether the element's own pictures are drawn; the clip holds either way.
    bool showGraphic = true;
};
