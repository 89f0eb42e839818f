/*
 * Fits the portrait canvas into a window by the tighter of two scales. At 1920 by 1080, 810 pixels
 * are shown from x 555, at 0.5625 pixels per unit, giving a canvas of 1440 by 1920 units.
 */
#include "engine/ui/canvas_fit.h"

#include <cmath>

CanvasFit CanvasFit::Of(int screenWidth, int screenHeight, Vec2 reference, float widestAspect) {
    CanvasFit fit;
    // A minimised window may report 0, which would lead to dividing by zero.
    int width = std::max(screenWidth, 1), height = std::max(screenHeight, 1);
    int shown = std::min(width, int(std::lround(float(height) * widestAspect)));
    fit.viewport = {(width - shown) / 2, 0, shown, height};
    fit.pixelsPerUnit = std::min(float(shown) / reference.x, float(height) / reference.y);
    fit.size = Vec2(float(shown), float(height)) / fit.pixelsPerUnit;
    return fit;
}

Vec2 CanvasFit::ViewportCenter() const {
    return {float(viewport.x) + float(viewport.width) / 2, float(viewport.y) + float(viewport.height) / 2};
}
