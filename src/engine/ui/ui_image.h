#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

enum class ImageFill {
    /// All of it.
    None,
    /// From the left (from the right when `fillFromEnd`).
    Horizontal,
    /// From the bottom (from the top when `fillFromEnd`).
    Vertical,
    /// Clockwise from the top, like a clock's hand (anticlockwise when `fillFromEnd`).
    Radial,
};

/// A picture on the UI: a flat colour, a texture, or a rounded panel drawn at the size it is shown, optionally
/// nine-sliced, partly filled, greyed and with a soft shadow under it.
class UiImage : public Graphic {
public:
    /// None draws a flat colour (or a rounded panel with `cornerRadius`).
    SharedTexture texture;
    /// The part of the texture shown, from its top left.
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    /// Borders of the texture that keep their size, in its pixels: left, bottom, right, top.
    Vec4 slice{0};
    /// Canvas units per texture pixel of the borders.
    float sliceScale = 1;
    /// Rounded corners of this radius in canvas units, without a texture.
    float cornerRadius = 0;

    ImageFill fill = ImageFill::None;
    /// 0..1 of the picture shown.
    float fillAmount = 1;
    bool fillFromEnd = false;

    /// In grey, as for a disabled control.
    bool greyed = false;
    /// Keeps the texture's proportions inside the rectangle.
    bool preserveAspect = false;

    /// A soft shadow under the picture, the shape of its rounded rectangle; none while transparent.
    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0, -10};
    /// How far the shadow fades out, in canvas units.
    float shadowSoftness = 24;

    void Paint(UiPainter& painter, const UiRect& rect) override;
    bool Hits(Vec2 point, const UiRect& rect) const override;
};
