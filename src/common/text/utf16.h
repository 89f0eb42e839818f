#pragma once

#include <string>
#include <string_view>

namespace Velmora::Text {

/// UTF-8 into 16-bit units; a malformed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// 16-bit units into UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace Velmora::Text
