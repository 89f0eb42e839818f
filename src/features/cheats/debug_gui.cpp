/*
 * Draws text into the draw list of the current GUI pass, one textured quad per glyph from the
 * shared atlas. Both entry points turn the top-left area into a bottom-left rectangle, lay the
 * text out in it and paint the result. The boxed version lays the text out twice, first to size
 * the box and then inside its padding.
 */
#include "features/cheats/debug_gui.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/ui_painter.h"
#include "flow/ui/draw_gui_helper.h"

namespace Quorrel::Cheats::DebugGui {
namespace {

constexpr float BoxPadding = 8;
constexpr Color BoxColor{0, 0, 0, 0.55f};

UiPainter PainterFor(DrawList2D& list) {
    UiPainter painter(list);
    // At least 1 on each side, since a zero-sized screen would make the projection divide by zero.
    const float width = float(std::max(Screen::Width(), 1)), height = float(std::max(Screen::Height(), 1));
    painter.state.transform = glm::ortho(0.f, width, 0.f, height, -1.f, 1.f);
    return painter;
}

/// From the top left to the pixels' own bottom left.
UiRect RectOf(const Area& area) {
    // On a screen 1080 high, an area with y 20 and height 100 spans 960 to 1060 counted from the
    // bottom.
    const float top = float(Screen::Height()) - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

TextLayout LayOut(const UiRect& rect, std::string_view text, const Style& style) {
    TextSettings settings;
    settings.size = style.fontSize;
    settings.color = style.color;
    settings.horizontal = style.horizontal;
    settings.vertical = style.vertical;
    settings.wrap = style.wordWrap;
    settings.markup = style.richText;
    return LayOutText(text, settings, rect.Size());
}

void PaintText(UiPainter& painter, const UiRect& rect, const TextLayout& layout, Color color) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.font) continue;
        // The atlas is asked for whole pixel sizes, never below 1: 26.4 becomes 26 and 0.3 becomes
        // 1.
        const int pixelSize = std::max(1, int(std::lround(glyph.size)));
        const AtlasGlyph* placed = atlas.Find(*glyph.font, glyph.glyph, pixelSize);
        if (!placed) continue;
        const Vec2 origin = rect.min + glyph.origin;
        const Vec2 topLeft = origin + Vec2(float(placed->left), float(placed->top));
        // The quad hangs down from its top edge: a top of 118 and a height of 22 give 96 to 118.
        const UiRect box{{topLeft.x, topLeft.y - float(placed->height)}, {topLeft.x + float(placed->width), topLeft.y}};
        // A glyph coloured by markup keeps that colour; the others take the style's. Glyphs with
        // colours of their own are drawn with white instead of either.
        const Color tint = glyph.tagged ? glyph.color : color;
        painter.Quad(box, placed->uvMin, placed->uvMax, placed->color ? Colors::White : tint, placed->page, true);
    }
}

}  // namespace

void Label(const Area& area, std::string_view text, const Style& style) {
    DrawList2D* list = Game::DrawGUI::DrawGUIHelper::List();
    if (!list || text.empty()) return;
    UiPainter painter = PainterFor(*list);
    const UiRect rect = RectOf(area);
    PaintText(painter, rect, LayOut(rect, text, style), style.color);
}

void BoxedLabel(const Area& area, std::string_view text, const Style& style) {
    DrawList2D* list = Game::DrawGUI::DrawGUIHelper::List();
    if (!list || text.empty()) return;
    UiPainter painter = PainterFor(*list);
    const UiRect rect = RectOf(area);
    const TextLayout layout = LayOut(rect, text, style);
    // Only the text sets the height, not the area: a text 30 high gets a box of 46, hung from the
    // area's top edge.
    const float boxHeight = layout.extent.y + 2 * BoxPadding;
    const UiRect box{{rect.min.x, rect.max.y - boxHeight}, {rect.max.x, rect.max.y}};
    const AtlasGlyph& white = GlyphAtlas::Shared().White();
    // Added before the glyphs so that the text lies over it.
    painter.Quad(box, white.uvMin, white.uvMax, BoxColor, white.page);
    const UiRect inner{{box.min.x + BoxPadding, box.min.y + BoxPadding},
                       {box.max.x - BoxPadding, box.max.y - BoxPadding}};
    PaintText(painter, inner, LayOut(inner, text, style), style.color);
}

}  // namespace Quorrel::Cheats::DebugGui
