#include "engine/text/text_layout.h"

#include <utf8proc.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/font_fallback.h"
#include "engine/text/text_markup.h"
#include "engine/text/text_sprites.h"

namespace {

/// What the line breaker moves: a character cluster in one font, or a picture; sizes are for text of size 1.
struct Unit {
    const Font* font = nullptr;
    std::vector<std::uint32_t> glyphs;
    const TextSprite* sprite = nullptr;
    float sizeFactor = 1;
    /// A glyph from a font other than the text's first is scaled so that its capitals stand as tall.
    float glyphScale = 1;
    /// How far each glyph of the cluster is raised: a mark over another mark stands on it.
    std::vector<float> rises;
    std::optional<Color> color;
    float width = 0;
    /// From the pen to where the glyph is drawn, for a digit centred in its tabular width.
    float offset = 0;
    /// Kerning against the unit before, when both are glyphs of one font and size.
    float kerning = 0;
    float ascender = 0, descender = 0, lineHeight = 0;
    bool space = false;
    bool newline = false;
    bool breakAfter = false;
    /// The marks that the unit's last glyph joins, as they were written.
    std::vector<std::uint32_t> joinedMarks;
};

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

/// Marks that only steer how text is set: joiners, direction marks, the byte order mark. The zero width space also
/// lets a line break where a script writes no spaces between its words.
bool IsInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF;
}

bool IsEmojiPresentation(char32_t c) {
    return c == 0xFE0F || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF);
}

bool TakesNoRoom(const Font& font, std::uint32_t glyph) {
    return font.Advance(glyph, 1) < 0.01f;
}

/// Without the font's own positioning rules, marks of one cluster that take no room (a Thai tone mark over a vowel
/// sign) would be drawn into each other: each one above the baseline stands on the mark above the baseline before it.
std::vector<float> StackMarks(const Font& font, const std::vector<std::uint32_t>& glyphs) {
    constexpr float Gap = 0.04f;
    std::vector<float> rises(glyphs.size(), 0);
    std::optional<float> below;
    for (std::size_t k = 1; k < glyphs.size(); k++) {
        if (!TakesNoRoom(font, glyphs[k])) {
            below.reset();
            continue;
        }
        auto [bottom, top] = font.Extent(glyphs[k], 1);
        if (bottom <= 0) continue;
        if (below && bottom < *below + Gap) rises[k] = *below + Gap - bottom;
        below = top + rises[k];
    }
    return rises;
}

/// One glyph for the whole run of marks, folding neighbours the font joins from one end or the other; 0 when the
/// font has none.
std::uint32_t JoinRun(const Font& font, std::vector<std::uint32_t> run, bool fromTheRight) {
    while (run.size() > 1) {
        bool joined = false;
        for (std::size_t n = 0; n + 1 < run.size() && !joined; n++) {
            std::size_t k = fromTheRight ? run.size() - 2 - n : n;
            auto [ligature, count] = font.Ligature(std::span(run).subspan(k, 2));
            if (count != 2) continue;
            run[k] = ligature;
            run.erase(run.begin() + std::ptrdiff_t(k) + 1);
            joined = true;
        }
        if (!joined) return 0;
    }
    return run.empty() ? 0 : run[0];
}

/// Marks written as characters of their own (as a legacy layout writes a vowel sign, the nasal dot and the reph) would
/// be drawn into each other: where the font has one glyph for a mark and the marks before it, that glyph takes the
/// place of them all. Marks over one letter stand in no order of their own, so the new one may join the run anywhere.
bool JoinsMarkBefore(std::vector<Unit>& units, const Unit& unit) {
    if (units.empty() || unit.glyphs.size() != 1 || unit.font->IsColor()) return false;
    Unit& before = units.back();
    if (before.font != unit.font || before.glyphs.empty() || before.sizeFactor != unit.sizeFactor ||
        before.color != unit.color || !TakesNoRoom(*unit.font, unit.glyphs[0]) ||
        !TakesNoRoom(*unit.font, before.glyphs.back()))
        return false;
    std::vector<std::uint32_t> run = before.joinedMarks;
    if (run.empty()) run = {before.glyphs.back()};
    for (std::size_t at = run.size() + 1; at-- > 0;)
        for (bool fromTheRight : {false, true}) {
            std::vector<std::uint32_t> marks = run;
            marks.insert(marks.begin() + std::ptrdiff_t(at), unit.glyphs[0]);
            if (std::uint32_t glyph = JoinRun(*unit.font, marks, fromTheRight); glyph != 0) {
                before.glyphs.back() = glyph;
                before.joinedMarks = std::move(marks);
                return true;
            }
        }
    return false;
}

std::vector<Unit> MakeUnits(std::string_view text, const TextSettings& settings) {
    std::vector<MarkedChar> chars = ParseMarkup(text, settings.size, settings.markup);
    std::vector<Unit> units;
    if (settings.fonts.empty()) return units;
    const Font& primary = *settings.fonts.front();
    FontMetrics metrics = primary.Metrics(1);

    std::size_t i = 0;
    while (i < chars.size()) {
        const MarkedChar& first = chars[i];
        Unit unit{.sizeFactor = first.sizeFactor, .color = first.color};
        unit.ascender = metrics.ascender * first.sizeFactor;
        unit.descender = metrics.descender * first.sizeFactor;
        unit.lineHeight = metrics.lineHeight * first.sizeFactor;
        if (!first.sprite.empty()) {
            unit.sprite = TextSprites::Find(first.sprite);
            if (unit.sprite) {
                float height = (metrics.ascender + metrics.descender) * first.sizeFactor;
                unit.width = height * unit.sprite->aspect + 0.08f * first.sizeFactor;
                units.push_back(unit);
            }
            i++;
            continue;
        }
        if (first.character == '\r') {
            i++;
            continue;
        }
        if (first.character == '\n') {
            unit.newline = true;
            units.push_back(unit);
            i++;
            continue;
        }
        if (IsInvisible(first.character)) {
            unit.space = true;
            unit.breakAfter = first.character == 0x200B;
            units.push_back(unit);
            i++;
            continue;
        }

        // One user-perceived character: a flag, a face with its skin tone, a letter with its accents.
        std::size_t end = i + 1;
        utf8proc_int32_t state = 0;
        bool emoji = IsEmojiPresentation(first.character);
        while (end < chars.size() && chars[end].sprite.empty() && chars[end].character != '\n' &&
               !utf8proc_grapheme_break_stateful(utf8proc_int32_t(chars[end - 1].character),
                                                 utf8proc_int32_t(chars[end].character), &state)) {
            emoji = emoji || IsEmojiPresentation(chars[end].character);
            end++;
        }

        const Font* chosen = nullptr;
        for (const auto& font : settings.fonts)
            if (font->GlyphIndex(first.character) != 0 &&
                (!emoji || font->IsColor() || &font == &settings.fonts.back())) {
                chosen = font.get();
                break;
            }
        if (!chosen)
            for (const auto& font : settings.fonts)
                if (font->GlyphIndex(first.character) != 0) {
                    chosen = font.get();
                    break;
                }
        std::shared_ptr<Font> fallback = chosen ? nullptr : FontFallback::For(first.character);
        if (fallback) chosen = fallback.get();
        if (!chosen) chosen = &primary;

        std::vector<std::uint32_t> glyphs;
        for (std::size_t k = i; k < end; k++)
            if (std::uint32_t glyph = chosen->GlyphIndex(chars[k].character); glyph != 0 || k == i)
                glyphs.push_back(glyph);
        if (chosen->IsColor()) {
            std::vector<std::uint32_t> joined;
            for (std::size_t k = 0; k < glyphs.size();) {
                auto [ligature, count] = chosen->Ligature(std::span(glyphs).subspan(k));
                if (count > 0) {
                    joined.push_back(ligature);
                    k += std::size_t(count);
                } else {
                    joined.push_back(glyphs[k++]);
                }
            }
            glyphs = std::move(joined);
        }

        unit.font = chosen;
        unit.glyphs = std::move(glyphs);
        if (chosen != &primary && !chosen->IsColor() && chosen->CapHeight() > 0 && primary.CapHeight() > 0)
            unit.glyphScale = std::clamp(primary.CapHeight() / chosen->CapHeight(), 0.75f, 1.33f);
        for (std::uint32_t glyph : unit.glyphs)
            unit.width += chosen->Advance(glyph, first.sizeFactor * unit.glyphScale);
        if (unit.glyphs.size() > 1 && !chosen->IsColor()) unit.rises = StackMarks(*chosen, unit.glyphs);
        bool digit = first.character >= '0' && first.character <= '9' && end == i + 1;
        if (settings.tabularDigits && digit && !chosen->IsColor()) {
            float widest = 0;
            for (char32_t d = '0'; d <= '9'; d++)
                widest = std::max(widest, chosen->Advance(chosen->GlyphIndex(d), first.sizeFactor));
            unit.offset = (widest - unit.width) / 2;
            unit.width = widest;
        }
        if (JoinsMarkBefore(units, unit)) {
            i = end;
            continue;
        }
        unit.space = IsSpace(first.character);
        unit.breakAfter = unit.space || first.character == '-' || first.character == 0x2014;
        if (!units.empty() && units.back().font == chosen && units.back().sizeFactor == unit.sizeFactor &&
            unit.glyphScale == 1 && !units.back().glyphs.empty() && !(settings.tabularDigits && digit))
            unit.kerning = chosen->Kerning(units.back().glyphs.back(), unit.glyphs.front(), unit.sizeFactor);
        units.push_back(std::move(unit));
        i = end;
    }
    return units;
}

struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
};

struct Breaking {
    std::vector<Line> lines;
    bool brokeWord = false;
};

float LineWidth(const std::vector<Unit>& units, std::size_t begin, std::size_t end) {
    while (end > begin && units[end - 1].space) end--;
    float width = 0;
    for (std::size_t k = begin; k < end; k++) width += units[k].width + (k > begin ? units[k].kerning : 0);
    return width;
}

/// Greedy breaking, in the units of text of size 1.
Breaking BreakLines(const std::vector<Unit>& units, float maxWidth) {
    Breaking result;
    std::size_t begin = 0;
    std::optional<std::size_t> lastBreak;
    float x = 0;
    auto close = [&](std::size_t end, std::size_t next) {
        result.lines.push_back({begin, end, LineWidth(units, begin, end)});
        begin = next;
        lastBreak.reset();
    };
    for (std::size_t k = 0; k < units.size(); k++) {
        const Unit& unit = units[k];
        if (unit.newline) {
            close(k, k + 1);
            x = 0;
            continue;
        }
        float width = unit.width + (k > begin ? unit.kerning : 0);
        if (x + width > maxWidth && !unit.space && k > begin) {
            if (lastBreak) {
                close(*lastBreak + 1, *lastBreak + 1);
            } else {
                result.brokeWord = true;
                close(k, k);
            }
            x = LineWidth(units, begin, k);
            for (std::size_t s = begin; s < k; s++)
                if (units[s].breakAfter) lastBreak = s;
            width = unit.width + (k > begin ? unit.kerning : 0);
        }
        x += width;
        if (unit.breakAfter) lastBreak = k;
    }
    result.lines.push_back({begin, units.size(), LineWidth(units, begin, units.size())});
    return result;
}

struct Measure {
    Breaking breaking;
    float height = 0;
    float width = 0;
};

Measure MeasureAt(const std::vector<Unit>& units, const TextSettings& settings, float size, Vec2 box,
                  const FontMetrics& base) {
    Measure measure;
    float maxWidth = settings.wrap ? box.x / size : std::numeric_limits<float>::infinity();
    measure.breaking = BreakLines(units, maxWidth);
    for (const Line& line : measure.breaking.lines) {
        float lineHeight = base.lineHeight;
        for (std::size_t k = line.begin; k < line.end; k++) lineHeight = std::max(lineHeight, units[k].lineHeight);
        measure.height += lineHeight * settings.lineSpacing * size;
        measure.width = std::max(measure.width, line.width * size);
    }
    return measure;
}

bool Fits(const Measure& measure, Vec2 box) {
    constexpr float Slack = 0.01f;
    return !measure.breaking.brokeWord && measure.width <= box.x + Slack && measure.height <= box.y + Slack;
}

}  // namespace

std::vector<std::shared_ptr<Font>> TextSettings::DefaultFonts() {
    static const std::vector<std::shared_ptr<Font>> fonts{
        Font::Load("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"),
        Font::Load("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"),
    };
    return fonts;
}

TextLayout LayOutText(std::string_view text, const TextSettings& settings, Vec2 box) {
    TextLayout layout;
    layout.size = settings.size;
    if (settings.fonts.empty()) return layout;
    std::vector<Unit> units = MakeUnits(text, settings);
    FontMetrics base = settings.fonts.front()->Metrics(1);

    float size = settings.size;
    Measure measure;
    if (settings.bestFit) {
        // The largest whole size that fits; the sizes are few, so a plain search over them is enough.
        float low = std::max(1.f, std::floor(settings.minSize)), high = std::max(low, std::floor(settings.maxSize));
        size = low;
        while (low <= high) {
            float middle = std::floor((low + high) / 2);
            if (Fits(MeasureAt(units, settings, middle, box, base), box)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    measure = MeasureAt(units, settings, size, box, base);
    layout.size = size;
    layout.extent = {measure.width, measure.height};
    layout.lineCount = int(measure.breaking.lines.size());
    layout.overflows = !Fits(measure, box);

    float top = settings.vertical == VerticalAlign::Top      ? box.y
                : settings.vertical == VerticalAlign::Bottom ? measure.height
                                                             : (box.y + measure.height) / 2;
    for (const Line& line : measure.breaking.lines) {
        float ascender = base.ascender, descender = base.descender, lineHeight = base.lineHeight;
        for (std::size_t k = line.begin; k < line.end; k++) {
            ascender = std::max(ascender, units[k].ascender);
            descender = std::max(descender, units[k].descender);
            lineHeight = std::max(lineHeight, units[k].lineHeight);
        }
        float height = lineHeight * settings.lineSpacing * size;
        float baseline = top - height / 2 - (ascender - descender) * size / 2;
        float width = line.width * size;
        float x = settings.horizontal == HorizontalAlign::Left    ? 0
                  : settings.horizontal == HorizontalAlign::Right ? box.x - width
                                                                  : (box.x - width) / 2;
        for (std::size_t k = line.begin; k < line.end; k++) {
            const Unit& unit = units[k];
            if (k > line.begin) x += unit.kerning * size;
            Color color = unit.color.value_or(settings.color);
            float glyphSize = unit.sizeFactor * size;
            if (unit.sprite) {
                float pictureHeight = (base.ascender + base.descender) * glyphSize;
                Vec2 min{x + 0.04f * glyphSize, baseline - base.descender * glyphSize};
                layout.glyphs.push_back({.sprite = unit.sprite,
                                         .origin = {x, baseline},
                                         .size = glyphSize,
                                         .spriteMin = min,
                                         .spriteMax = min + Vec2(pictureHeight * unit.sprite->aspect, pictureHeight),
                                         .color = color,
                                         .tagged = unit.color.has_value()});
            } else if (!unit.space) {
                float pen = x + unit.offset * size;
                for (std::size_t g = 0; g < unit.glyphs.size(); g++) {
                    std::uint32_t glyph = unit.glyphs[g];
                    float rise = unit.rises.empty() ? 0 : unit.rises[g] * glyphSize * unit.glyphScale;
                    layout.glyphs.push_back({.font = unit.font,
                                             .glyph = glyph,
                                             .origin = {pen, baseline + rise},
                                             .size = glyphSize * unit.glyphScale,
                                             .color = color,
                                             .tagged = unit.color.has_value()});
                    pen += unit.font->Advance(glyph, glyphSize * unit.glyphScale);
                }
            }
            x += unit.width * size;
        }
        top -= height;
    }
    return layout;
}
