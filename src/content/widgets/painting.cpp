/*
 * Builds textures by calling a shade function at every pixel's middle; such a function can stack
 * shapes by feeding each one's Cover into Over.
 */
#include "content/widgets/painting.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/render/image.h"

namespace widgets::Painting {

// On the edge (distance 0) a pixel is half covered; a quarter pixel inside, at -0.25, gives 0.75.
float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

Color Over(Color under, Color over, float coverage) {
    float a = over.a * coverage;
    float out = a + under.a * (1 - a);
    // With nothing visible in either layer, the division below would be by zero.
    if (out <= 0) return Colors::Clear;
    Color mixed = (over * a + under * (under.a * (1 - a))) * (1 / out);
    mixed.a = out;
    return mixed;
}

SharedTexture Paint(int width, int height, const std::function<Color(Vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) image.SetPixel(x, y, shade({float(x) + 0.5f, float(y) + 0.5f}));
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

}  // namespace widgets::Painting
