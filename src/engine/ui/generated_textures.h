#pragma once

#include "engine/render/texture.h"

/// A picture made in code to be drawn nine-sliced: its corners keep their size and its middle stretches.
struct SlicedTexture {
    SharedTexture texture;
    /// The width of each border, in the texture's pixels.
    float border = 0;
    /// How far outside the shape the picture reaches (its soft edge), in pixels.
    float spread = 0;
};

/// The shapes that the widget kit is made of, drawn at the pixel size they are shown at and kept for the run.
namespace GeneratedTextures {

/// A white rounded rectangle with corners of `radius` pixels and an anti-aliased edge. With `blur` its edge fades
/// over that many pixels each way, for soft shadows.
const SlicedTexture& RoundedRect(int radius, int blur = 0);

}  // namespace GeneratedTextures
