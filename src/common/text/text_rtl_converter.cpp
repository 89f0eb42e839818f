#include "common/text/text_rtl_converter.h"

#include <algorithm>

#include "common/text/utf16.h"

namespace Velmora::Text {

std::string TextRtlConverter::SwitchRTL(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::u16string units = ToUtf16(text);
    std::ranges::reverse(units);
    // A character outside the basic plane keeps its two units in their order, so that it stays one character.
    for (std::size_t i = 0; i + 1 < units.size(); i++)
        if (units[i] >= 0xDC00 && units[i] <= 0xDFFF && units[i + 1] >= 0xD800 && units[i + 1] <= 0xDBFF)
            std::swap(units[i], units[i + 1]), i++;
    return ToUtf8(units);
}

}  // namespace Velmora::Text
