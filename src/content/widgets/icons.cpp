#include "content/widgets/icons.h"

#include <algorithm>
#include <cmath>

#include "content/widgets/widget_palette.h"
#include "engine/render/image.h"
#include "engine/text/text_sprites.h"

namespace widgets::Icons {
namespace {

/// Coverage of a shape at a signed distance in pixels: soft over one pixel, so the edge is anti-aliased.
float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

float RoundedBox(Vec2 p, Vec2 half, float radius) {
    Vec2 q = glm::abs(p) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

/// A triangle pointing right, as the distance to its three edges.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto edge = [&](Vec2 from, Vec2 to) {
        Vec2 d = glm::normalize(to - from);
        return (p - from).x * d.y - (p - from).y * d.x;
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

Color Over(Color under, Color over, float coverage) {
    float a = over.a * coverage;
    float out = a + under.a * (1 - a);
    if (out <= 0) return Colors::Clear;
    Color mixed = (over * a + under * (under.a * (1 - a))) * (1 / out);
    mixed.a = out;
    return mixed;
}

SharedTexture Draw(int width, int height, const std::function<Color(Vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) image.SetPixel(x, y, shade({float(x) + 0.5f, float(y) + 0.5f}));
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

}  // namespace

SharedTexture Play() {
    static const SharedTexture texture = Draw(128, 128, [](Vec2 p) {
        Vec2 c = p - Vec2(64);
        Color color = Over(Colors::Clear, palette::TextWhite, Cover(glm::length(c) - 60));
        // The triangle leans a little right of the middle, where the eye expects its weight.
        float triangle = Triangle(c, {-20, -30}, {34, 0}, {-20, 30}) - 4;
        return Over(color, palette::Ad.Darker(0.1f), Cover(triangle));
    });
    return texture;
}

SharedTexture Bill() {
    static const SharedTexture texture = Draw(160, 100, [](Vec2 p) {
        Vec2 c = p - Vec2(80, 50);
        Color color = Over(Colors::Clear, palette::BillDark, Cover(RoundedBox(c, {78, 48}, 14)));
        color = Over(color, palette::Bill, Cover(RoundedBox(c, {68, 38}, 9)));
        color = Over(color, palette::BillDark, Cover(std::abs(glm::length(c) - 22) - 4));
        color = Over(color, palette::Bill.Lighter(0.35f), Cover(glm::length(c) - 17));
        for (float sx : {-1.f, 1.f})
            color = Over(color, palette::BillDark, Cover(glm::length(c - Vec2(sx * 50, 0)) - 6));
        return color;
    });
    return texture;
}

void Register() {
    if (!TextSprites::Find("play")) TextSprites::Register("play", {.texture = Play(), .aspect = 1});
    if (!TextSprites::Find("bill")) TextSprites::Register("bill", {.texture = Bill(), .aspect = BillAspect});
}

}  // namespace widgets::Icons
