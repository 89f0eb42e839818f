/*
 * Converts UTF-8 text to UTF-16, shapes it line by line and converts it back. The overloads funnel
 * into the one that stores the options in the line shaper's static members, which the shaping then
 * reads. For left-to-right text, words are sorted into Latin ones, copied unchanged, and runs of
 * others, each shaped by a call of its own.
 */
#include "common/text/arabic_shaper.h"

#include "common/text/arabic_line_shaper.h"
#include "common/text/unicode_category.h"
#include "common/text/utf16.h"

namespace Velmora::Text {

namespace {

/// This platform's line separator.
constexpr char16_t LineSeparator = u'\n';

// Lines are shaped separately because the reversal into visual order must not carry text across a
// line break. Their order and the separators stay, and a trailing separator yields one last empty
// line.
std::u16string ShapeLines(const std::u16string& text) {
    std::u16string result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(LineSeparator, start);
        result += ArabicLineShaper::ShapeLine(text.substr(start, end - start));
        if (end == std::u16string::npos) break;
        result += LineSeparator;
        start = end + 1;
    }
    return result;
}

/// A word reads from left to right when its middle character is a Latin letter.
bool IsLeftToRight(const std::u16string& word) {
    // A single unit decides: "mp3" is tested by 'p' and counts as Latin, while "a1" is tested by
    // '1' and does not.
    return !word.empty() && IsLowerCaseLetter(ToLower(word[word.size() / 2]));
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view text) {
    return Shape(text, false, true);
}

std::string ArabicShaper::Shape(std::string_view text, bool showTashkeel, bool useArabicIndicDigits) {
    ArabicLineShaper::showTashkeel = showTashkeel;
    ArabicLineShaper::useArabicIndicDigits = useArabicIndicDigits;
    return ToUtf8(ShapeLines(ToUtf16(text)));
}

std::string ArabicShaper::Shape(std::string_view text, bool showTashkeel, bool combineTashkeel,
                                bool useArabicIndicDigits) {
    // Set here because the overload called next stores just the other two options.
    ArabicLineShaper::combineTashkeel = combineTashkeel;
    return Shape(text, showTashkeel, useArabicIndicDigits);
}

std::string ArabicShaper::Shape(std::string_view text, bool rtl) {
    if (rtl) return Shape(text, false, true);
    // Mixed direction: the Latin words stay where they are, the runs between them are shaped on their own.
    const std::u16string units = ToUtf16(text);
    std::string result, pending;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = units.find(u' ', start);
        const std::u16string word = units.substr(start, end - start);
        // A word copied here keeps its ASCII digits, so "mp3" is unchanged, whereas a lone "3"
        // joins the pending run and becomes 0x0663. The pending run is written first to keep the
        // order of the text.
        if (IsLeftToRight(word)) {
            result += Shape(pending, false, true) + ToUtf8(word) + " ";
            pending.clear();
        } else {
            // An empty word, from two spaces in a row, also lands here and keeps the extra space.
            pending += ToUtf8(word) + " ";
        }
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    // Writes the run after the last Latin word, or the whole text if there was none.
    if (!pending.empty()) result += Shape(pending, false, true);
    return result;
}

}  // namespace Velmora::Text
