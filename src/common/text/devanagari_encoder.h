#pragma once

#include <string>
#include <string_view>

namespace Velmora::Text {

/// Re-encodes Unicode Devanagari (Hindi) into the 8-bit layout of the legacy Hindi fonts that the consent window draws
/// with: the short i moves before its consonant, the reph after its syllable, conjuncts become single glyphs.
class DevanagariEncoder {
public:
    /// Both UTF-8.
    static std::string Convert(std::string_view text);

    /// The text with the first `find` replaced; unchanged when there is none.
    static std::u16string ReplaceFirstOccurrence(const std::u16string& source, const std::u16string& find,
                                                 const std::u16string& replace);
};

}  // namespace Velmora::Text
