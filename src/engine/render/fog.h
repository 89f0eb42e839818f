#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// Fades what is far into a colour, so that the world's edge never shows. The first live one applies to every camera
/// that has `fog` on.
class Fog : public Component {
public:
    /// None fades into each camera's clear colour: the sky.
    std::optional<Color> color;
    /// Distances from the camera where fog begins and where nothing else is left.
    float start = 40;
    float end = 120;

    ~Fog() override;

    void OnEnable() override;
    void OnDisable() override;
};
