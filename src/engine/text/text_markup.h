#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// One character of marked-up text, or one inline picture, with the style the tags around it give it.
struct MarkedChar {
    char32_t character = 0;
    /// Relative to the text's own size: `<size=120%>` gives 1.2, `<size=30>` on 40-unit text gives 0.75.
    float sizeFactor = 1;
    /// Unset means the text's own colour.
    std::optional<Color> color;
    /// The name of a picture from `TextSprites` in place of a character; empty for a character.
    std::string sprite;
};

/// Reads the tags that screens write into their texts: `<size=N>` (canvas units) or `<size=N%>`, `<color=#RRGGBB>`
/// or `#RRGGBBAA` or a plain colour name, each closed by its `</…>`, and `<sprite name="coin">` (also
/// `<sprite=coin>`). Anything else that looks like a tag is shown as it stands, and so is text that is not UTF-8.
std::vector<MarkedChar> ParseMarkup(std::string_view text, float baseSize, bool markup = true);

/// The text as a player reads it: tags and pictures left out.
std::string PlainText(std::string_view text);
