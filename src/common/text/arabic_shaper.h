#pragma once

#include <string>
#include <string_view>

namespace Velmora::Text {

/// Turns Arabic and Persian text (UTF-8, logical order) into the presentation forms in visual order, for text elements
/// that place characters strictly from left to right without shaping. Latin words and numbers inside keep their
/// reading order. Each call sets the line shaper's options, so two conversions must not run at the same time.
class ArabicShaper {
public:
    /// Without vowel marks, with Arabic-Indic digits.
    static std::string Shape(std::string_view text);
    static std::string Shape(std::string_view text, bool showTashkeel, bool useArabicIndicDigits);
    static std::string Shape(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useArabicIndicDigits);
    /// `rtl` false shapes only the runs between left-to-right words, which stay in place.
    static std::string Shape(std::string_view text, bool rtl);
};

}  // namespace Velmora::Text
