/*
 * Draws rounded rectangles, sharp or blurred, as small nine-slice pictures that stretch to the
 * size needed. RoundedRect limits the request, works out the borders and looks in the shared glyph
 * atlas, which calls Draw through a callback. If the atlas gives no place, Standalone draws the
 * shape once and keeps its texture for later requests.
 */
#include "engine/ui/generated_textures.h"

#include <cmath>
#include <map>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace {

float SmoothStep(float from, float to, float x) {
    float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// The border holds the corner and both halves of the soft edge, so the stretched middle is evenly solid.
int BorderOf(int radius, int blur) {
    // Radius 10 and blur 4 give a border of 19 and, with two middle pixels, a picture 40 wide.
    return radius + 2 * blur + 1;
}

GlyphBitmap Draw(int radius, int blur) {
    int size = 2 * BorderOf(radius, blur) + 2;
    GlyphBitmap bitmap{.width = size, .height = size, .pixels = std::vector<std::uint8_t>(std::size_t(size) * size)};
    // The shape is inset by `blur` on each side, leaving room for the outer half of the soft edge.
    float low = float(blur), high = float(size - blur), r = float(radius);
    Vec2 centre{(low + high) / 2}, half{(high - low) / 2};
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Signed distance to the rounded rectangle from `low` to `high`; positive outside.
            Vec2 q = glm::abs(p - centre) - half + Vec2(r);
            float distance = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
            // A sharp shape gets a ramp one pixel wide: half covered on the outline, solid half a
            // pixel inside. It also keeps a blur of 0 out of SmoothStep, which would divide by
            // zero.
            float alpha =
                blur > 0 ? 1 - SmoothStep(-float(blur), float(blur), distance) : std::clamp(0.5f - distance, 0.f, 1.f);
            bitmap.pixels[std::size_t(y) * size + x] = std::uint8_t(std::lround(alpha * 255));
        }
    return bitmap;
}

/// Shapes too large for an atlas page get a texture of their own.
SharedTexture Standalone(int radius, int blur) {
    static std::map<std::pair<int, int>, SharedTexture> made;
    // Looking up a new pair adds an empty entry, filled just below. Entries are not removed, so
    // these textures stay until the program ends.
    auto& texture = made[{radius, blur}];
    if (!texture) {
        GlyphBitmap bitmap = Draw(radius, blur);
        Image image(bitmap.width, bitmap.height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); i++) {
            // White everywhere, with the shape in alpha alone, so filtering at the edges does not
            // mix in a dark colour.
            image.rgba[i * 4] = image.rgba[i * 4 + 1] = image.rgba[i * 4 + 2] = 255;
            image.rgba[i * 4 + 3] = bitmap.pixels[i];
        }
        texture = std::make_shared<Texture>(std::move(image));
    }
    return texture;
}

}  // namespace

SlicedTexture GeneratedTextures::RoundedRect(int radius, int blur) {
    // The limits also protect the id below: both numbers stay under 1024, so each fits its own 10
    // bits and different shapes cannot share an id.
    radius = std::clamp(radius, 0, 1000);
    blur = std::clamp(blur, 0, 250);
    SlicedTexture shape{
        .border = float(BorderOf(radius, blur)), .spread = float(blur), .size = 2 * BorderOf(radius, blur) + 2};
    std::uint32_t id = 1u << 31 | std::uint32_t(radius) << 10 | std::uint32_t(blur);
    if (const AtlasGlyph* placed = GlyphAtlas::Shared().FindPicture(id, [&] { return Draw(radius, blur); })) {
        shape.texture = placed->page;
        shape.uvTopLeft = placed->uvMin;
        shape.uvBottomRight = placed->uvMax;
    } else {
        shape.texture = Standalone(radius, blur);
    }
    return shape;
}
