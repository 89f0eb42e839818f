#pragma once

#include <memory>

class Font;

/// The fonts that text falls back on for a character none of its own fonts has: the script fonts of the
/// distribution's font packages (Arabic, Hebrew, Devanagari, Thai, then one broad font for the rest), each opened the
/// first time a character of its script is set, so that a run that shows only Latin text never opens them.
class FontFallback {
public:
    /// The fallback font that draws the character, or null when none does or its font cannot be read.
    static std::shared_ptr<Font> For(char32_t character);
};
