#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

/// A text on the UI, set in its rectangle and drawn from glyphs rasterised at the pixel size it is shown at. Its colour
/// is `Graphic::color`; tags in the text may colour parts of it.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string text) : Label() { _text = std::move(text); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// The text as a player reads it, without tags.
    std::string PlainText() const;

    /// Font, size, alignment, wrapping and best fit. `settings.color` is ignored in favour of `color`.
    TextSettings settings;
    /// An outline of that width in canvas units all around the glyphs; none at 0.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;

    /// The text set into a box of that size; kept until the text, the settings or the size change.
    const TextLayout& LayoutFor(Vec2 box) const;
    /// The size the text takes when lines may be at most `maxWidth` long, with room for its outline: what a toast's
    /// panel sizes itself to.
    Vec2 PreferredSize(float maxWidth) const;

    void Paint(UiPainter& painter, const UiRect& rect) override;

private:
    std::string _text;
    mutable TextLayout _layout;
    mutable std::string _laidOutText;
    mutable TextSettings _laidOutSettings;
    mutable Vec2 _laidOutBox{-1};
};
