/*
 * Turns tagged text into a flat list of characters and pictures, each carrying the size factor and
 * colour in force where it stands. ParseMarkup walks the text once, from one '<' to the next, and
 * keeps a stack of sizes and a stack of colours. The helpers before it read a tag's value and
 * return nothing when they cannot, in which case the whole tag is appended as ordinary text.
 * PlainText runs the same parser and encodes the characters back to UTF-8, so both agree on what
 * counts as a tag.
 */
#include "engine/text/text_markup.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>

namespace {

std::optional<Color> ParseColor(std::string_view value) {
    // Quotes come off only as a matching pair; the length check keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::uint32_t number = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // Parsing stops without an error at the first character that is no hex digit, so the end
        // must be checked too: "12345G" stops after five digits and is refused.
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        if (digits.size() == 6) return Color::Hex(number);
        // With eight digits the lowest byte is the alpha: FF000080 gives the colour FF0000 with
        // alpha 128/255, about 0.5.
        return Color::Hex(number >> 8, float(number & 255) / 255);
    }
    static const std::pair<std::string_view, std::uint32_t> names[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF3B30},  {"green", 0x34C759}, {"blue", 0x0A84FF},
        {"yellow", 0xFFD60A}, {"orange", 0xFF9500}, {"grey", 0x8E8E93}, {"gray", 0x8E8E93},
    };
    // Names match exactly, case included, so "Red" is not found and its tag is shown as text.
    for (auto [name, rgb] : names)
        if (value == name) return Color::Hex(rgb);
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Written as !(number > 0) so that NaN is refused along with zero and negatives; from_chars
    // also accepts "inf", which the last test catches.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0) || !std::isfinite(number))
        return std::nullopt;
    if (percent) return number / 100;
    // Without a positive base size there is nothing to divide by, so an absolute size then counts
    // as the text's own.
    return baseSize > 0 ? number / baseSize : 1;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

/// The sprite name of `sprite=x`, `sprite name=x` or `sprite name="x"`.
std::optional<std::string> SpriteName(std::string_view tag) {
    if (tag.starts_with("sprite=")) return std::string(Unquote(tag.substr(7)));
    if (tag.starts_with("sprite ")) {
        std::string_view rest = tag.substr(7);
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.starts_with("name=")) return std::string(Unquote(rest.substr(5)));
    }
    return std::nullopt;
}

}  // namespace

std::vector<MarkedChar> ParseMarkup(std::string_view text, float baseSize, bool markup) {
    std::vector<MarkedChar> result;
    // The first entry of each stack is the text's own style. The closing tags never pop it, so
    // back() is valid however many of them the text holds.
    std::vector<float> sizes{1};
    std::vector<std::optional<Color>> colors{std::nullopt};

    auto appendText = [&](std::string_view piece) {
        auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(piece.data());
        utf8proc_ssize_t at = 0, length = utf8proc_ssize_t(piece.size());
        while (at < length) {
            utf8proc_int32_t character = 0;
            utf8proc_ssize_t read = utf8proc_iterate(bytes + at, length - at, &character);
            if (read <= 0) {
                // A byte that is not UTF-8 shows as the replacement character rather than ending the text.
                character = 0xFFFD;
                // A failed read reports no length to skip, so one byte is stepped over; without
                // this the loop would not advance.
                read = 1;
            }
            at += read;
            result.push_back({char32_t(character), sizes.back(), colors.back(), {}});
        }
    };

    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = markup ? text.find('<', at) : std::string_view::npos;
        if (open == std::string_view::npos) {
            appendText(text.substr(at));
            break;
        }
        appendText(text.substr(at, open - at));
        std::size_t close = text.find('>', open);
        std::size_t nextOpen = text.find('<', open + 1);
        // A '<' with no '>' before the next '<' is a plain character. In "a < b <size=20>" the
        // first one is shown and the search resumes just behind it, so the size tag still works.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            appendText(text.substr(open, 1));
            at = open + 1;
            continue;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        bool understood = true;
        // Nested sizes replace each other rather than multiply: 50% inside 200% gives 0.5, as
        // ParseSize measures against the text's own size.
        if (tag.starts_with("size=")) {
            if (auto size = ParseSize(tag.substr(5), baseSize))
                sizes.push_back(*size);
            else
                understood = false;
        } else if (tag == "/size") {
            // A closing tag with nothing open still counts as understood, so it vanishes from the
            // text instead of being shown.
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            if (auto color = ParseColor(tag.substr(6)))
                colors.push_back(*color);
            else
                understood = false;
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (auto sprite = SpriteName(tag); sprite && !sprite->empty()) {
            // The character stays 0; a filled sprite name is what tells a picture from a
            // character.
            result.push_back({0, sizes.back(), colors.back(), std::move(*sprite)});
        } else {
            // A sprite tag with an empty name ends up here too, since an entry with an empty name
            // would be taken for a character.
            understood = false;
        }
        if (!understood) {
            appendText(text.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    return result;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    // The base size affects only the size factors, which are dropped here, so any positive value
    // would do.
    for (const MarkedChar& each : ParseMarkup(text, 1)) {
        if (!each.sprite.empty()) continue;
        // Four bytes hold the longest UTF-8 sequence. Bytes that could not be decoded are already
        // U+FFFD here, which takes three.
        utf8proc_uint8_t bytes[4];
        utf8proc_ssize_t length = utf8proc_encode_char(utf8proc_int32_t(each.character), bytes);
        plain.append(reinterpret_cast<const char*>(bytes), std::size_t(length));
    }
    return plain;
}
