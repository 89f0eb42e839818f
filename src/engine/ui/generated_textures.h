#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// A picture made in code to be drawn nine-sliced: its corners keep their size and its middle stretches.
struct SlicedTexture {
    SharedTexture texture;
    /// The part of the texture it is, from the top left.
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{1};
    /// The width of each border, in the picture's pixels.
    float border = 0;
    /// How far outside the shape the picture reaches (its soft edge), in pixels.
    float spread = 0;
    /// The picture's width and height in pixels.
    int size = 0;
};

/// The shapes that the widget kit is made of, drawn at the pixel size they are shown at. They live in the UI's glyph
/// atlas, so panels batch with their text; ask again each frame, as the atlas may start over.
namespace GeneratedTextures {

/// A white rounded rectangle with corners of `radius` pixels and an anti-aliased edge. With `blur` its edge fades
/// over that many pixels each way, for soft shadows.
SlicedTexture RoundedRect(int radius, int blur = 0);

}  // namespace GeneratedTextures
