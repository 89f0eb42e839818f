#include "engine/ui/ui_image.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/generated_textures.h"
#include "engine/ui/ui_painter.h"

namespace {

/// Keeps the points where `normal · p >= offset`.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

/// The part of a picture that a fill shows: a union of convex regions, each the overlap of a few half planes.
using Region = std::vector<HalfPlane>;

std::vector<UiVertex> Clip(const std::vector<UiVertex>& polygon, const HalfPlane& plane) {
    std::vector<UiVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); i++) {
        const UiVertex& a = polygon[i];
        const UiVertex& b = polygon[(i + 1) % polygon.size()];
        float da = glm::dot(plane.normal, a.position) - plane.offset;
        float db = glm::dot(plane.normal, b.position) - plane.offset;
        if (da >= 0) kept.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            float t = da / (da - db);
            kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return kept;
}

std::vector<Region> FillRegions(ImageFill fill, float amount, bool fromEnd, const UiRect& rect) {
    amount = Clamp01(amount);
    if (fill == ImageFill::None || amount >= 1) return {Region{}};
    if (amount <= 0) return {};
    Vec2 size = rect.Size();
    switch (fill) {
        case ImageFill::Horizontal:
            return {fromEnd ? Region{{{1, 0}, rect.max.x - size.x * amount}}
                            : Region{{{-1, 0}, -(rect.min.x + size.x * amount)}}};
        case ImageFill::Vertical:
            return {fromEnd ? Region{{{0, 1}, rect.max.y - size.y * amount}}
                            : Region{{{0, -1}, -(rect.min.y + size.y * amount)}}};
        default: {
            // Wedges of at most half a turn are each the overlap of two half planes through the centre.
            Vec2 centre = rect.Center();
            float sign = fromEnd ? -1.f : 1.f;
            auto direction = [&](float turns) {
                float angle = turns * 2 * std::numbers::pi_v<float>;
                return Vec2(sign * std::sin(angle), std::cos(angle));
            };
            auto wedge = [&](float from, float to) {
                Vec2 a = direction(from), b = direction(to);
                // Clockwise of `a` and anticlockwise of `b` (mirrored when filling the other way).
                Vec2 na = sign * Vec2(a.y, -a.x), nb = sign * Vec2(-b.y, b.x);
                return Region{{na, glm::dot(na, centre)}, {nb, glm::dot(nb, centre)}};
            };
            if (amount <= 0.5f) return {wedge(0, amount)};
            return {wedge(0, 0.5f), wedge(0.5f, amount)};
        }
    }
}

/// A nine-sliced rectangle: `border` in the rectangle's units and `uvBorder` in the texture's, each left, bottom,
/// right, top.
void PaintSliced(UiPainter& painter, const UiRect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Vec4 border, Vec4 uvBorder,
                 Color color, const SharedTexture& texture, const std::vector<Region>& regions) {
    Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0 || regions.empty()) return;
    // Borders that do not fit shrink together.
    float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1;
    float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1;
    float xs[4] = {rect.min.x, rect.min.x + border.x * fitX, rect.max.x - border.z * fitX, rect.max.x};
    float ys[4] = {rect.min.y, rect.min.y + border.y * fitY, rect.max.y - border.w * fitY, rect.max.y};
    float us[4] = {uvTopLeft.x, uvTopLeft.x + uvBorder.x, uvBottomRight.x - uvBorder.z, uvBottomRight.x};
    float vs[4] = {uvBottomRight.y, uvBottomRight.y - uvBorder.y, uvTopLeft.y + uvBorder.w, uvTopLeft.y};
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 3; column++) {
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            std::vector<UiVertex> cell{{{xs[column], ys[row]}, {us[column], vs[row]}},
                                       {{xs[column + 1], ys[row]}, {us[column + 1], vs[row]}},
                                       {{xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}},
                                       {{xs[column], ys[row + 1]}, {us[column], vs[row + 1]}}};
            for (const Region& region : regions) {
                std::vector<UiVertex> piece = cell;
                for (const HalfPlane& plane : region) piece = Clip(piece, plane);
                painter.Polygon(piece, color, texture);
            }
        }
}

/// Paints a generated rounded rectangle of `radius` units around `rect`, with a soft edge of `softness` units.
void PaintRounded(UiPainter& painter, const UiRect& rect, float radius, float softness, Color color,
                  const std::vector<Region>& regions) {
    float pixels = std::max(painter.PixelsPerUnit(rect.Center()), 0.01f);
    // A radius beyond half the shorter side would be cut down by the slicing anyway; a circle needs no more.
    radius = std::min(radius, std::min(rect.Size().x, rect.Size().y) / 2);
    int radiusPixels = int(std::lround(radius * pixels));
    int blurPixels = int(std::lround(softness * pixels));
    SlicedTexture shape = GeneratedTextures::RoundedRect(radiusPixels, blurPixels);
    Vec2 texel = (shape.uvBottomRight - shape.uvTopLeft) / float(shape.size);
    float unitsPerPixel = 1 / pixels;
    UiRect outer{rect.min - Vec2(shape.spread * unitsPerPixel), rect.max + Vec2(shape.spread * unitsPerPixel)};
    PaintSliced(painter, outer, shape.uvTopLeft, shape.uvBottomRight, Vec4(shape.border * unitsPerPixel),
                Vec4(shape.border * texel.x, shape.border * texel.y, shape.border * texel.x, shape.border * texel.y),
                color, shape.texture, regions);
}

}  // namespace

void UiImage::Paint(UiPainter& painter, const UiRect& rect) {
    bool wasGrey = painter.state.grey;
    painter.state.grey = wasGrey || greyed;

    if (shadowColor.a > 0) {
        UiRect shadow{rect.min + shadowOffset, rect.max + shadowOffset};
        PaintRounded(painter, shadow, cornerRadius, shadowSoftness, shadowColor, {Region{}});
    }

    UiRect shown = rect;
    if (preserveAspect && texture && texture->Height() > 0) {
        Vec2 part = glm::abs(uvMax - uvMin) * Vec2(texture->Width(), texture->Height());
        float aspect = part.y > 0 ? part.x / part.y : 1;
        Vec2 size = rect.Size();
        Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        shown = {rect.Center() - fitted / 2.f, rect.Center() + fitted / 2.f};
    }
    std::vector<Region> regions = FillRegions(fill, fillAmount, fillFromEnd, shown);

    if (!texture && cornerRadius > 0) {
        PaintRounded(painter, shown, cornerRadius, 0, color, regions);
    } else if (texture && slice != Vec4(0)) {
        Vec2 texels{float(texture->Width()), float(texture->Height())};
        Vec4 uvBorder = slice / Vec4(texels.x, texels.y, texels.x, texels.y);
        PaintSliced(painter, shown, uvMin, uvMax, slice * sliceScale, uvBorder, color, texture, regions);
    } else if (texture) {
        PaintSliced(painter, shown, uvMin, uvMax, Vec4(0), Vec4(0), color, texture, regions);
    } else {
        // Flat colour samples the atlas's white block, so it joins the draws of panels and text around it.
        const AtlasGlyph& white = GlyphAtlas::Shared().White();
        Vec2 middle = (white.uvMin + white.uvMax) / 2.f;
        PaintSliced(painter, shown, middle, middle, Vec4(0), Vec4(0), color, white.page, regions);
    }
    painter.state.grey = wasGrey;
}

bool UiImage::Hits(Vec2 point, const UiRect& rect) const {
    return rect.Contains(point);
}
