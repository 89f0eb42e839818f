#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/render/draw_2d.h"
#include "engine/ui/ui_rect.h"

/// A point of a picture in an element's own space, with where it samples the texture (from the top left).
struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
};

/// What is in force while an element draws: where its space goes, and what its ancestors ask of it.
struct UiPaintState {
    /// From the element's space to what the vertices hold: screen pixels, or the world for a world canvas.
    Mat4 toTarget{1};
    /// From the element's space to screen pixels (with a perspective divide for a world canvas).
    Mat4 toPixels{1};
    /// From the vertices to clip space.
    Mat4 transform{1};
    float alpha = 1;
    bool grey = false;
    /// Nothing outside this is drawn or touched; none for the whole screen.
    std::optional<PixelRect> clip;
    bool screenSpace = true;
};

/// Writes the UI's pictures into a draw list, merging neighbours that share a texture and state into one draw.
class UiPainter {
public:
    explicit UiPainter(DrawList2D& list) : _list(list) {}

    UiPaintState state;

    /// A convex polygon, as a fan from its first point.
    void Polygon(std::span<const UiVertex> points, Color color, const SharedTexture& texture);
    /// A rectangle showing the texture's part from `uvTopLeft` to `uvBottomRight`. With `snap` on a screen canvas its
    /// corner lands on a whole pixel, which keeps glyphs sharp.
    void Quad(const UiRect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, const SharedTexture& texture,
              bool snap = false);
    /// Something the renderer draws itself at this place in the order.
    void Custom(std::function<void()> draw);

    /// Screen pixels per unit of the element's space near that point.
    float PixelsPerUnit(Vec2 point) const;
    /// The screen bounds of a rectangle of the element's space, within the present clip.
    PixelRect ScreenBounds(const UiRect& rect) const;

    DrawList2D& List() { return _list; }

private:
    Draw2DItem& ItemFor(const SharedTexture& texture);

    DrawList2D& _list;
};

/// The screen bounds of a rectangle of an element's space, within the state's clip.
PixelRect ScreenBounds(const UiPaintState& state, const UiRect& rect);
/// Where a point of an element's space lands on screen, through `toPixels`.
Vec2 ProjectToPixels(const Mat4& toPixels, Vec2 point);
/// The point of the element's plane that lands on that pixel; none when the plane is seen edge on.
bool UnprojectFromPixels(const Mat4& toPixels, Vec2 pixel, Vec2& point);
/// The overlap of a clip with a rectangle; it may have no size.
PixelRect IntersectClips(const std::optional<PixelRect>& clip, const PixelRect& rect);
bool IsEmpty(const std::optional<PixelRect>& clip);
