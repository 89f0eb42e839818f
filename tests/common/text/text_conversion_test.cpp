/*
 * Checks the converters that prepare text for drawing where the renderer does no shaping or
 * reordering itself. The Arabic shaper picks the joined letter forms and puts a line into visual
 * order, the RTL converter only reverses, and the Devanagari encoder turns Unicode into the
 * character codes of a legacy font. Most checks are tables of input and expected output, written
 * as code points because the results are hard to read as text.
 */
#include <gmock/gmock.h>

#include "common/text/arabic_line_shaper.h"
#include "common/text/arabic_shaper.h"
#include "common/text/devanagari_encoder.h"
#include "common/text/text_rtl_converter.h"
#include "common/text/utf16.h"

using namespace Velmora::Text;

namespace {

/// UTF-8 of the code points, for tables that name characters by number.
std::string U(std::initializer_list<char16_t> units) {
    return ToUtf8(std::u16string(units));
}

// Compares by UTF-16 unit, so a mismatch shows as a character number and not as UTF-8 bytes.
std::u16string Units(const std::string& text) {
    return ToUtf16(text);
}

TEST(ArabicShaper, GivesEachLetterItsPositionalFormInVisualOrder) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // Expected strings are in drawing order, so the letter read last stands first: two Behs give
    // FE90, the final form, and then FE91, the initial one. Digits are the exception within a
    // line: 12 lands left of the letter but stays 1 before 2.
    const std::vector<Case> cases = {
        // Seen initial, Lam with Alef as the final ligature, the Alef taken in, Meem after the non-joining Alef alone.
        {"salam", U({0x0633, 0x0644, 0x0627, 0x0645}), U({0x0645, 0xFEFC, 0xFEB3})},
        {"digits turn and keep their order", U({0x0628}) + "12", U({0x0661, 0x0662, 0x0628})},
        {"one letter stays general", U({0x0628}), U({0x0628})},
        // Beh initial, Beh medial, Beh final: read right to left, drawn left to right.
        {"three joined letters", U({0x0628, 0x0628, 0x0628}), U({0xFE90, 0xFE92, 0xFE91})},
        {"Lam-Alef alone", U({0x0644, 0x0627}), U({0xFEFB})},
        {"Lam-Alef with madda after a letter", U({0x0628, 0x0644, 0x0622}), U({0xFEF6, 0xFE91})},
        {"Persian Peh joins", U({0x067E, 0x0628}), U({0xFE90, 0xFB58})},
        {"Alef Maksura drawn as Persian Yeh", U({0x0628, 0x0649}), U({0xFBFD, 0xFE91})},
        {"Latin word keeps its order", U({0x0628, 0x0628}) + " abc " + U({0x0628, 0x0628}),
         U({0xFE90, 0xFE91}) + " abc " + U({0xFE90, 0xFE91})},
        {"a space between Latin words stays in the run", U({0x0628}) + " ab cd", "ab cd " + U({0x0628})},
        {"brackets mirror", U({0x0628}) + " (" + U({0x0628}) + ")", "(" + U({0x0628}) + ") " + U({0x0628})},
        {"vowel marks never reach the output", U({0x0628, 0x064E, 0x0628, 0x0651, 0x064F}), U({0xFE90, 0xFE91})},
        {"a line of marks only", U({0x064E, 0x0651, 0x0650}), ""},
        {"lines keep their order and separators", U({0x0628, 0x0628}) + "\n" + U({0x0644, 0x0627}),
         U({0xFE90, 0xFE91}) + "\n" + U({0xFEFB})},
        {"empty", "", ""},
    };
    // The row's name is printed on failure, as the strings alone hardly tell which case broke.
    for (const Case& c : cases) EXPECT_EQ(Units(ArabicShaper::Shape(c.input)), Units(c.expected)) << c.name;
}

TEST(ArabicShaper, OptionsOfTheCallDecideDigitsAndMarks) {
    // With the last flag off the digits stay as typed, though they still move to the left of the
    // letter.
    EXPECT_EQ(Units(ArabicShaper::Shape(U({0x0628}) + "12", false, false)), Units("12" + U({0x0628})));
    // Shadda and fatha become the one mark that draws both, and come back after their letter.
    EXPECT_EQ(Units(ArabicShaper::Shape(U({0x0628, 0x0651, 0x064E, 0x0628}), true, true, false)),
              Units(U({0xFE90, 0xFC60, 0xFE91})));
    // With combining off both marks stay separate, and they come out reversed like the letters:
    // shadda then fatha in, fatha then shadda out.
    EXPECT_EQ(Units(ArabicShaper::Shape(U({0x0628, 0x0651, 0x064E, 0x0628}), true, false, false)),
              Units(U({0xFE90, 0x064E, 0x0651, 0xFE91})));
    // The flags are kept in static members of ArabicLineShaper and outlast the call; even an empty
    // text sets them. Code that depends on them must pass its own.
    ArabicShaper::Shape("", false, true, true);
    EXPECT_FALSE(ArabicLineShaper::showTashkeel);
    EXPECT_TRUE(ArabicLineShaper::useArabicIndicDigits);
}

TEST(ArabicShaper, MixedDirectionShapesOnlyTheRunsBetweenLatinWords) {
    const std::string bb = U({0x0628, 0x0628});
    // Each run is shaped with the blank that followed it, which then leads.
    EXPECT_EQ(ArabicShaper::Shape(bb + " Fareloop " + bb, false),
              " " + U({0xFE90, 0xFE91}) + "Fareloop  " + U({0xFE90, 0xFE91}));
    // Passing true gives the same result as leaving the argument out.
    EXPECT_EQ(ArabicShaper::Shape(bb, true), ArabicShaper::Shape(bb));
}

TEST(TextRtlConverter, ReversesTheText) {
    EXPECT_EQ(TextRtlConverter::SwitchRTL("abc"), "cba");
    EXPECT_EQ(TextRtlConverter::SwitchRTL(""), "");
    // Blanks are reversed like other characters, so the double one keeps its width and changes
    // sides.
    EXPECT_EQ(TextRtlConverter::SwitchRTL("ab  c d"), "d c  ba");
    EXPECT_EQ(TextRtlConverter::SwitchRTL(U({0x05E9, 0x05DC, 0x05D5, 0x05DD})), U({0x05DD, 0x05D5, 0x05DC, 0x05E9}));
    // The emoji takes four UTF-8 bytes and two UTF-16 units, and reversing either singly would
    // break it. The expected literal is split because an "a" right after \x95 would be read as
    // another hex digit.
    EXPECT_EQ(TextRtlConverter::SwitchRTL("a\xF0\x9F\x9A\x95"),
              "\xF0\x9F\x9A\x95"
              "a")
        << "a taxi stays whole";
}

TEST(DevanagariEncoder, ReordersAndReencodesForTheLegacyFontLayout) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // The expected letters are font codes. In the first row ka is d, ma is e and the reph is Z:
    // the reph is typed before ma but written after it, giving deZ. A short i is f and moves ahead
    // of its whole conjunct, as in fLFk. A reph with no consonant before it is written as plain ra
    // and virama, giving j~d.
    const std::vector<Case> cases = {
        {"reph goes behind its syllable", U({0x0915, 0x0930, 0x094D, 0x092E}), "deZ"},
        {"reph takes the signs along", U({0x0927, 0x0930, 0x094D, 0x092E, 0x093E}), "/kekZ"},
        {"short i goes in front", U({0x0939, 0x093F, 0x0902, 0x0926, 0x0940}), "fganh"},
        {"short i goes in front of the whole conjunct", U({0x0938, 0x094D, 0x0925, 0x093F}), "fLFk"},
        {"single quotes alternate", "'a' 'b'", "^a* ^b*"},
        {"a last single quote opens", "'a", "^a"},
        {"double quotes alternate", "\"a\"", U({0x00DF}) + "a" + U({0x00DE})},
        {"nukta as one code point", U({0x0958}), "d"},
        {"nukta as two", U({0x0915, 0x093C}), "d"},
        {"conjunct before its parts", U({0x0924, 0x094D, 0x0924}), U({0x00D9}) + "k"},
        {"half consonant", U({0x0915, 0x094D, 0x0937}), "{k"},
        {"digits and danda", U({0x0967, 0x0968, 0x0964}), U({0x0192, 0x201E}) + "A"},
        {"independent vowel", U({0x0906, 0x092E}), "vke"},
        {"reph at the start stays", U({0x0930, 0x094D, 0x0915}), "j~d"},
        {"short i at the very start stays", U({0x093F, 0x0915}), U({0x093F}) + "d"},
    };
    for (const Case& c : cases) EXPECT_EQ(Units(DevanagariEncoder::Convert(c.input)), Units(c.expected)) << c.name;
}

TEST(DevanagariEncoder, ReplacesOnlyTheFirstOccurrence) {
    // Only the first b is replaced, so the second survives in axyab; a pattern that does not occur
    // leaves the text unchanged.
    EXPECT_EQ(DevanagariEncoder::ReplaceFirstOccurrence(u"abab", u"b", u"xy"), u"axyab");
    EXPECT_EQ(DevanagariEncoder::ReplaceFirstOccurrence(u"abab", u"c", u"x"), u"abab");
}

}  // namespace
