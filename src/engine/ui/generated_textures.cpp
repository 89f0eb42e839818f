#include "engine/ui/generated_textures.h"

#include <cmath>
#include <map>

#include "engine/core/math.h"

namespace {

float SmoothStep(float from, float to, float x) {
    float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

SlicedTexture Make(int radius, int blur) {
    // The border holds the corner and both halves of the soft edge, so the stretched middle is evenly solid.
    int border = radius + 2 * blur + 1;
    int size = 2 * border + 2;
    Image image(size, size, Colors::White.WithAlpha(0));
    float low = float(blur), high = float(size - blur);
    float r = float(radius);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Signed distance to the rounded rectangle from `low` to `high`; positive outside.
            Vec2 centre{(low + high) / 2};
            Vec2 half{(high - low) / 2};
            Vec2 q = glm::abs(p - centre) - half + Vec2(r);
            float distance = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
            float alpha =
                blur > 0 ? 1 - SmoothStep(-float(blur), float(blur), distance) : std::clamp(0.5f - distance, 0.f, 1.f);
            image.SetPixel(x, y, Colors::White.WithAlpha(alpha));
        }
    return {std::make_shared<Texture>(std::move(image)), float(border), float(blur)};
}

}  // namespace

const SlicedTexture& GeneratedTextures::RoundedRect(int radius, int blur) {
    static std::map<std::pair<int, int>, SlicedTexture> made;
    radius = std::clamp(radius, 0, 512);
    blur = std::clamp(blur, 0, 256);
    auto& texture = made[{radius, blur}];
    if (!texture.texture) texture = Make(radius, blur);
    return texture;
}
