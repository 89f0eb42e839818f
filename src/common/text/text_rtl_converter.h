#pragma once

#include <string>
#include <string_view>

namespace Velmora::Text {

/// Puts a right-to-left text (Hebrew) into visual order for text elements that draw from left to right.
class TextRtlConverter {
public:
    /// The text with its 16-bit units in reverse order; an empty text unchanged.
    static std::string SwitchRTL(std::string_view text);
};

}  // namespace Velmora::Text
