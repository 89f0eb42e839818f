/*
 * Turns the polygons, quads and custom draws of UI elements into the vertices, indices and items
 * of a draw list. What is written depends on the painter's public state, which the caller sets
 * before an element paints: its matrices place the points, while its alpha, grey and clip decide
 * how they look or whether they are written. A quad becomes a polygon, and a polygon shares the
 * item just before it when texture and state agree. The free functions convert between element
 * space and screen pixels and cut clips.
 */
#include "engine/ui/ui_painter.h"

#include <cmath>

// A `w` near zero is replaced by a tiny one, so the result is huge instead of a division by zero.
// A point behind the camera still yields a pixel; a caller that cares must test `w` itself.
Vec2 ProjectToPixels(const Mat4& toPixels, Vec2 point) {
    Vec4 p = toPixels * Vec4(point, 0, 1);
    return Vec2(p) / (std::abs(p.w) > 1e-9f ? p.w : 1e-9f);
}

// Cramer's rule on the two equations below. With a scale of 2 and an offset of (100, 50), pixel
// (110, 70) gives e = 10, f = 20 and a determinant of 4, hence the point (5, 10). On failure
// `point` keeps its old value.
bool UnprojectFromPixels(const Mat4& m, Vec2 pixel, Vec2& point) {
    // x·(c0 − t·c0w) + y·(c1 − t·c1w) = t·c3w − c3, once for each screen axis.
    float a = m[0].x - pixel.x * m[0].w, b = m[1].x - pixel.x * m[1].w, e = pixel.x * m[3].w - m[3].x;
    float c = m[0].y - pixel.y * m[0].w, d = m[1].y - pixel.y * m[1].w, f = pixel.y * m[3].w - m[3].y;
    float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return false;
    point = {(e * d - b * f) / determinant, (a * f - e * c) / determinant};
    return true;
}

PixelRect IntersectClips(const std::optional<PixelRect>& clip, const PixelRect& b) {
    if (!clip) return b;
    const PixelRect& a = *clip;
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool IsEmpty(const std::optional<PixelRect>& clip) {
    return clip && (clip->width <= 0 || clip->height <= 0);
}

// Only the last item is a candidate for merging, so the drawing order never changes.
Draw2DItem& UiPainter::ItemFor(const SharedTexture& texture) {
    if (!_list.items.empty()) {
        Draw2DItem& last = _list.items.back();
        if (!last.custom && last.texture == texture && last.clip == state.clip.value_or(PixelRect{}) &&
            last.greyscale == state.grey && last.transform == state.transform)
            return last;
    }
    Draw2DItem& item = _list.items.emplace_back();
    item.texture = texture;
    item.firstIndex = std::uint32_t(_list.indices.size());
    item.transform = state.transform;
    item.clip = state.clip.value_or(PixelRect{});
    item.greyscale = state.grey;
    return item;
}

void UiPainter::Polygon(std::span<const UiVertex> points, Color color, const SharedTexture& texture) {
    if (points.size() < 3) return;
    color.a *= state.alpha;
    if (color.a <= 0 || IsEmpty(state.clip)) return;
    // The draw greys the texture; a tinted control must lose its tint too.
    if (state.grey) {
        float grey = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
        color = {grey, grey, grey, color.a};
    }
    // Get the item before adding indices: a new one takes its `firstIndex` from the present count.
    Draw2DItem& item = ItemFor(texture);
    auto base = std::uint32_t(_list.vertices.size());
    for (const UiVertex& point : points)
        _list.vertices.push_back({Vec3(state.toTarget * Vec4(point.position, 0, 1)), point.uv, color});
    for (std::uint32_t i = 1; i + 1 < points.size(); i++) {
        _list.indices.insert(_list.indices.end(), {base, base + i, base + i + 1});
        item.indexCount += 3;
    }
}

void UiPainter::Quad(const UiRect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, const SharedTexture& texture,
                     bool snap) {
    // Positions run up from the bottom but texture coordinates down from the top, so the bottom
    // corners take `uvBottomRight.y`.
    UiVertex corners[4] = {{rect.min, {uvTopLeft.x, uvBottomRight.y}},
                           {{rect.max.x, rect.min.y}, uvBottomRight},
                           {rect.max, {uvBottomRight.x, uvTopLeft.y}},
                           {{rect.min.x, rect.max.y}, uvTopLeft}};
    // Only an upright picture gains from landing on whole pixels; a turning one would jitter.
    const Mat4& m = state.toTarget;
    bool upright = std::abs(m[0].y) < 1e-4f && std::abs(m[1].x) < 1e-4f && m[0].x > 0 && m[1].y > 0;
    if (snap && state.screenSpace && upright) {
        // The whole quad shifts and keeps its size: a corner at 10.3 pixels moves by -0.3, which
        // is -0.15 units at 2 pixels per unit.
        Vec2 corner = Vec2(state.toTarget * Vec4(rect.min, 0, 1));
        Vec2 offset = Vec2(std::round(corner.x), std::round(corner.y)) - corner;
        // The offset is in pixels; bring it back into the element's space.
        float scale = PixelsPerUnit(rect.min);
        if (scale > 0)
            for (UiVertex& vertex : corners) vertex.position += offset / scale;
    }
    Polygon(corners, color, texture);
}

void UiPainter::Custom(std::function<void()> draw) {
    if (IsEmpty(state.clip)) return;
    Draw2DItem& item = _list.items.emplace_back();
    item.firstIndex = std::uint32_t(_list.indices.size());
    item.clip = state.clip.value_or(PixelRect{});
    item.transform = state.transform;
    item.custom = std::move(draw);
}

float UiPainter::PixelsPerUnit(Vec2 point) const {
    Vec2 origin = ProjectToPixels(state.toPixels, point);
    float x = glm::length(ProjectToPixels(state.toPixels, point + Vec2(1, 0)) - origin);
    float y = glm::length(ProjectToPixels(state.toPixels, point + Vec2(0, 1)) - origin);
    return std::max(x, y);
}

PixelRect UiPainter::ScreenBounds(const UiRect& rect) const {
    return ::ScreenBounds(state, rect);
}

PixelRect ScreenBounds(const UiPaintState& state, const UiRect& rect) {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        Vec2 pixel = ProjectToPixels(state.toPixels, corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Rounded outwards so that no touched pixel is lost: 10.2 to 20.1 becomes x 10 and width 11.
    int x0 = int(std::floor(low.x)), y0 = int(std::floor(low.y));
    PixelRect bounds{x0, y0, std::max(0, int(std::ceil(high.x)) - x0), std::max(0, int(std::ceil(high.y)) - y0)};
    return IntersectClips(state.clip, bounds);
}
