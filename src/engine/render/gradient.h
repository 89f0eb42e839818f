#pragma once

#include <vector>

#include "engine/core/color.h"

/// Colour and alpha along 0..1, each as straight lines between keys in rising time, level beyond the ends.
struct Gradient {
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Gradient() = default;
    /// One colour, with its alpha.
    Gradient(Color color) : colorKeys{{0, color}}, alphaKeys{{0, color.a}} {}
    /// From one colour to another, alphas included.
    Gradient(Color from, Color to) : colorKeys{{0, from}, {1, to}}, alphaKeys{{0, from.a}, {1, to.a}} {}

    /// Opaque white without keys.
    Color Evaluate(float time) const;
};
