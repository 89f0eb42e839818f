/*
 * Sets a string into placed glyphs and paints them as quads from the shared glyph atlas. LayoutFor
 * keeps one layout, which Paint reuses, while PreferredSize lays the text out afresh and leaves
 * the kept one alone. Layout works in the element's units and only Paint brings in the screen
 * scale, so a change of scale picks other bitmaps without setting the lines again.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_markup.h"
#include "engine/text/text_sprites.h"
#include "engine/ui/ui_painter.h"

namespace {

/// Glyphs larger than this are drawn from bitmaps of this size, scaled up; they would crowd the atlas.
constexpr int LargestPixelSize = 400;

/// Glyph sizes in whole pixels, coarser for large type, so that a growing or shrinking text reuses bitmaps.
int PixelSizeFor(float exact) {
    int size = std::clamp(int(std::lround(std::min(exact, 1e6f))), 1, LargestPixelSize);
    // Multiples of 4 above 64 and even sizes above 32: 70 becomes 72, 69 becomes 68 and 45 becomes
    // 46.
    if (size > 64) return (size + 2) / 4 * 4;
    if (size > 32) return (size + 1) / 2 * 2;
    return size;
}

}  // namespace

std::string Label::PlainText() const {
    return settings.markup ? ::PlainText(_text) : _text;
}

const TextLayout& Label::LayoutFor(Vec2 box) const {
    TextSettings wanted = settings;
    // A fixed colour keeps a change of settings.color from forcing a new layout. SetText marks
    // nothing as stale; the comparison below is what notices new text.
    wanted.color = Colors::White;
    if (box != _laidOutBox || _text != _laidOutText || !(wanted == _laidOutSettings)) {
        _layout = LayOutText(_text, wanted, box);
        _laidOutText = _text;
        _laidOutSettings = std::move(wanted);
        _laidOutBox = box;
    }
    return _layout;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    TextSettings wanted = settings;
    // Best fit would pick the size from the box, but here the box is what the caller wants to
    // know. The outline is then added on both sides, so a width of 3 adds 6 each way.
    wanted.bestFit = false;
    TextLayout layout = LayOutText(_text, wanted, {maxWidth, 1e6f});
    return layout.extent + Vec2(2 * outlineWidth);
}

void Label::Paint(UiPainter& painter, const UiRect& rect) {
    if (_text.empty()) return;
    const TextLayout& layout = LayoutFor(rect.Size());
    float pixelsPerUnit = painter.PixelsPerUnit(rect.Center());
    // Paint divides by this scale, so it must be above zero.
    if (pixelsPerUnit <= 0) return;
    GlyphAtlas& atlas = GlyphAtlas::Shared();

    auto paintGlyph = [&](const PlacedGlyph& glyph, float outline, Color tint) {
        float exact = glyph.size * pixelsPerUnit;
        int pixelSize = PixelSizeFor(exact);
        // The outline comes in screen pixels and is rescaled to the bitmap's: a glyph shown at 800
        // pixels from a 400 pixel bitmap turns an outline of 6 into 3.
        const AtlasGlyph* placed = atlas.Find(*glyph.font, glyph.glyph, pixelSize, outline * pixelSize / exact);
        if (!placed) return;
        // Units of the element's space per bitmap pixel.
        float unit = exact / float(pixelSize) / pixelsPerUnit;
        Vec2 origin = rect.min + glyph.origin;
        Vec2 topLeft = origin + Vec2(float(placed->left), float(placed->top)) * unit;
        UiRect box{{topLeft.x, topLeft.y - float(placed->height) * unit},
                   {topLeft.x + float(placed->width) * unit, topLeft.y}};
        // A coloured glyph keeps its own colours and takes only the alpha of the tint.
        Color shown = placed->color ? Colors::White.WithAlpha(tint.a) : tint;
        painter.Quad(box, placed->uvMin, placed->uvMax, shown, placed->page, true);
    };

    // All outlines are painted before the first face, so that no outline covers a neighbouring
    // letter.
    if (outlineWidth > 0 && outlineColor.a > 0) {
        Color outline = outlineColor;
        outline.a *= color.a;
        for (const PlacedGlyph& glyph : layout.glyphs)
            if (glyph.font && !glyph.font->IsColor()) paintGlyph(glyph, outlineWidth * pixelsPerUnit, outline);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Color tint = glyph.tagged ? glyph.color * Color{1, 1, 1, color.a} : color;
        if (glyph.sprite) {
            const TextSprite& sprite = *glyph.sprite;
            Color shown = sprite.tinted ? tint : Colors::White.WithAlpha(tint.a);
            painter.Quad({rect.min + glyph.spriteMin, rect.min + glyph.spriteMax}, sprite.uvMin, sprite.uvMax, shown,
                         sprite.texture);
        } else if (glyph.font) {
            paintGlyph(glyph, 0, tint);
        }
    }
}
