/*
 * Paints the two pictures pixel by pixel from signed distances, negative inside a shape and
 * positive outside, laying each shape over the colours before it. Each texture is painted on the
 * first call and shared from then on, and registering hands both to the text sprites.
 */
#include "content/widgets/icons.h"

#include <algorithm>
#include <cmath>

#include "content/widgets/painting.h"
#include "content/widgets/widget_palette.h"
#include "engine/text/text_sprites.h"

namespace widgets::Icons {
namespace {

using Painting::Cover;
using Painting::Over;

float RoundedBox(Vec2 p, Vec2 half, float radius) {
    // For a half size of {78, 48} and a radius of 14, the point (80, 0) gives q = (16, -34), hence
    // 16 + 0 - 14 = 2: two pixels outside.
    Vec2 q = glm::abs(p) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

/// A triangle pointing right, as the distance to its three edges.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto edge = [&](Vec2 from, Vec2 to) {
        Vec2 d = glm::normalize(to - from);
        return (p - from).x * d.y - (p - from).y * d.x;
    };
    // A point is inside only if it is on the negative side of all three edges. That depends on the
    // order of the corners: reversing them flips every sign.
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

}  // namespace

SharedTexture Play() {
    static const SharedTexture texture = Painting::Paint(128, 128, [](Vec2 p) {
        Vec2 c = p - Vec2(64);
        Color color = Over(Colors::Clear, palette::TextWhite, Cover(glm::length(c) - 60));
        // The triangle leans a little right of the middle, where the eye expects its weight.
        float triangle = Triangle(c, {-20, -30}, {34, 0}, {-20, 30}) - 4;
        // Taking 4 off the distance moved each edge 4 pixels outwards, so the sign is larger than
        // its corner points suggest.
        return Over(color, palette::Ad.Darker(0.1f), Cover(triangle));
    });
    return texture;
}

SharedTexture Bill() {
    static const SharedTexture texture = Painting::Paint(160, 100, [](Vec2 p) {
        Vec2 c = p - Vec2(80, 50);
        Color color = Over(Colors::Clear, palette::BillDark, Cover(RoundedBox(c, {78, 48}, 14)));
        color = Over(color, palette::Bill, Cover(RoundedBox(c, {68, 38}, 9)));
        // A ring from radius 18 to 26. The lighter disc that follows ends at 17, which leaves a
        // thin line of the bill's own colour between them.
        color = Over(color, palette::BillDark, Cover(std::abs(glm::length(c) - 22) - 4));
        color = Over(color, palette::Bill.Lighter(0.35f), Cover(glm::length(c) - 17));
        for (float sx : {-1.f, 1.f})
            color = Over(color, palette::BillDark, Cover(glm::length(c - Vec2(sx * 50, 0)) - 6));
        return color;
    });
    return texture;
}

void Register() {
    // Looking the name up first makes repeated calls harmless, which matters because every cash
    // counter calls this.
    if (!TextSprites::Find("play")) TextSprites::Register("play", {.texture = Play(), .aspect = 1});
    if (!TextSprites::Find("bill")) TextSprites::Register("bill", {.texture = Bill(), .aspect = BillAspect});
}

}  // namespace widgets::Icons
