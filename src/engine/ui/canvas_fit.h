#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_2d.h"

/// How the portrait canvas fills a window: the whole reference size is always visible, the spare length of a taller
/// or wider window adds to the canvas, and a window wider than `widestAspect` shows the portrait view centred.
struct CanvasFit {
    /// The part of the screen the canvas covers, in pixels from the bottom left.
    PixelRect viewport;
    float pixelsPerUnit = 1;
    /// In canvas units.
    Vec2 size{0};

    static constexpr Vec2 ReferenceSize{1080, 1920};
    static constexpr float WidestAspect = 3.f / 4;
    /// The UI camera shows this many world units from the bottom of the canvas to its top.
    static constexpr float WorldHeight = 10;

    static CanvasFit Of(int screenWidth, int screenHeight, Vec2 reference = ReferenceSize,
                        float widestAspect = WidestAspect);

    float WorldUnitsPerUnit() const { return WorldHeight / size.y; }
    Vec2 ViewportCenter() const;
};
