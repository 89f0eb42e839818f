#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Text {

/// Re-encodes Unicode Devanagari (Hindi) into the 8-bit layout of the legacy Hindi fonts that the consent window draws
/// with: the short i moves before its consonant, the reph after its syllable, conjuncts become single glyphs.
class DevanagariEncoder {
public:
    /// Both UTF-8.
    static std::string Convert(std::string_view text);

    /// What each code of the legacy layout stands for in Unicode, read back from the conversion's table: the way to
    /// draw converted text with a Unicode font's glyphs.
    static std::vector<std::pair<char32_t, std::u32string>> LegacyCodes();

    /// The text with the first `find` replaced; unchanged when there is none.
    static std::u16string ReplaceFirstOccurrence(const std::u16string& source, const std::u16string& find,
                                                 const std::u16string& replace);
};

}  // namespace Velmora::Text
