#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

class Font;
struct TextSprite;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set: its fonts, size and colour, how it fills its box.
struct TextSettings {
    /// Each character comes from the first of these that has it: the game's type, then the emoji font for faces and
    /// flags. One that none of them has comes from the script fonts behind them (`FontFallback`). Every glyph sits on
    /// one baseline; one from a font with Latin capitals other than the first is scaled so that its capitals stand as
    /// tall as the first font's, while a script font without them is set at the text's size, as the distribution's
    /// script families are drawn to sit beside Latin type of the same size.
    std::vector<std::shared_ptr<Font>> fonts = DefaultFonts();
    /// The height of the type, in the units of the box (canvas units).
    float size = 48;
    Color color = Colors::White;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines between words to stay inside the box's width; a word longer than a line is broken too.
    bool wrap = true;
    bool markup = true;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    /// Every digit as wide as the widest, so that a counting number keeps its width and does not wobble.
    bool tabularDigits = false;
    /// Picks the largest size from `minSize` to `maxSize` at which the text fits the box; below `minSize` it overflows
    /// rather than being cut.
    bool bestFit = false;
    float minSize = 20;
    float maxSize = 96;

    /// Quicksand Bold with Noto Color Emoji behind it.
    static std::vector<std::shared_ptr<Font>> DefaultFonts();

    bool operator==(const TextSettings&) const = default;
};

/// A glyph or inline picture where the layout put it: the pen on the baseline, in box units from the box's bottom
/// left, y up.
struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    const TextSprite* sprite = nullptr;
    Vec2 origin{0};
    /// The size this glyph is set at; the picture's bottom left and top right for a sprite.
    float size = 0;
    Vec2 spriteMin{0};
    Vec2 spriteMax{0};
    Color color;
    /// The colour came from a tag; otherwise the text's own colour may be changed without setting it again.
    bool tagged = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The size the text was set at: `TextSettings::size`, or what best fit chose.
    float size = 0;
    /// The widest line and the height of all lines.
    Vec2 extent{0};
    int lineCount = 0;
    /// It is larger than its box, or a word had to be broken.
    bool overflows = false;
};

/// Sets marked-up text into a box of that size.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, Vec2 box);
