#pragma once

#include <string>
#include <vector>

namespace Velmora::Text {

/// A vowel mark taken out of a line, with its index in the line before removal.
struct VowelMark {
    char16_t tashkeel = 0;
    int position = 0;
};

/// Shapes one line of Arabic in 16-bit units: vowel marks out (and back, if asked), letters into their positional
/// forms, Lam-Alef ligatures, then the line reversed into visual order with left-to-right runs kept readable.
class ArabicLineShaper {
public:
    /// Options of the conversion; every `ArabicShaper::Shape` call sets them.
    static inline bool showTashkeel = true;
    static inline bool combineTashkeel = true;
    static inline bool useArabicIndicDigits = false;

    static std::u16string ShapeLine(const std::u16string& line);

    /// The line without marks; the marks removed go into `marks`.
    static std::u16string RemoveTashkeel(const std::u16string& line, std::vector<VowelMark>& marks);
    static std::u16string ReturnTashkeel(const std::u16string& letters, const std::vector<VowelMark>& marks);

    static bool IsIgnoredCharacter(char16_t c);
    static bool IsLeadingLetter(const std::u16string& letters, int index);
    static bool IsMiddleLetter(const std::u16string& letters, int index);
    static bool IsFinishingLetter(const std::u16string& letters, int index);
};

}  // namespace Velmora::Text
