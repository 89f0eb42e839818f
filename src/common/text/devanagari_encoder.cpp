/*
 * Rewrites Unicode Devanagari as the character codes of a font with its own glyph layout, where
 * signs are stored in the order they are drawn. `Convert` first settles quotes and nuktas, then
 * moves the short i and the reph while the text is still Unicode, and finally replaces sequences
 * row by row from the table. These steps depend on their order, since the table reuses ASCII codes
 * as glyphs and leaves no consonants or viramas to recognise. `LegacyCodes` reads the same table
 * backwards, from glyph code to Unicode sequence.
 */
#include "common/text/devanagari_encoder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/text/utf16.h"

namespace Velmora::Text {

namespace {

using Row = std::pair<std::u16string, std::u16string>;

constexpr char16_t Virama = 0x094D;
constexpr char16_t ShortI = 0x093F;
constexpr char16_t Ra = 0x0930;

/// Unicode sequences and their glyphs in the font's layout. The order matters: conjuncts come before their parts, so
/// that a sequence is taken whole before a shorter row can split it; no replacement holds a later row's sequence.
const std::vector<Row>& Rows() {
    // A row that reads an ASCII character stands before the rows that write it as a glyph: 0x002D
    // becomes 0x0026 first, and a later row turns 0x002E into 0x002D, which must stay. Many half
    // forms are one code whose full letter adds 0x006B, so 0x0924 0x094D 0x0924 0x094D gives
    // 0x00D9 and the same without the last virama gives 0x00D9 0x006B.
    static const std::vector<Row> rows = {
        {{0x2018}, {0x005E}},
        {{0x2019}, {0x002A}},
        {{0x201C}, {0x00DE}},
        {{0x201D}, {0x00DF}},
        {{0x0028}, {0x00BC}},
        {{0x0029}, {0x00BD}},
        {{0x007B}, {0x00BF}},
        {{0x007D}, {0x00C0}},
        {{0x003D}, {0x00BE}},
        {{0x0964}, {0x0041}},
        {{0x003F}, {0x005C}},
        {{0x002D}, {0x0026}},
        {{0x00B5}, {0x0026}},
        {{0x0970}, {0x0152}},
        {{0x002C}, {0x005D}},
        {{0x002E}, {0x002D}},
        {{0x094D, 0x0020}, {0x007E, 0x0020}},
        {{0x0966}, {0x00E5}},
        {{0x0967}, {0x0192}},
        {{0x0968}, {0x201E}},
        {{0x0969}, {0x2026}},
        {{0x096A}, {0x2020}},
        {{0x096B}, {0x2021}},
        {{0x096C}, {0x02C6}},
        {{0x096D}, {0x2030}},
        {{0x096E}, {0x0160}},
        {{0x096F}, {0x2039}},
        {{0x0078}, {0x00DB}},
        {{0x095E, 0x094D}, {0x00B6}},
        {{0x0958}, {0x0064}},
        {{0x0959}, {0x005B, 0x006B}},
        {{0x095A}, {0x0078}},
        {{0x095B, 0x094D}, {0x0054}},
        {{0x095B}, {0x0074}},
        {{0x095C}, {0x004D, 0x002B}},
        {{0x095D}, {0x003C, 0x002B}},
        {{0x095E}, {0x0051}},
        {{0x095F}, {0x003B}},
        {{0x0931}, {0x006A}},
        {{0x0929}, {0x0075}},
        {{0x0924, 0x094D, 0x0924, 0x094D}, {0x00D9}},
        {{0x0924, 0x094D, 0x0924}, {0x00D9, 0x006B}},
        {{0x0915, 0x094D, 0x0924}, {0x0044, 0x0072}},
        {{0x0926, 0x0943}, {0x2013}},
        {{0x0915, 0x0943}, {0x2014}},
        {{0x0939, 0x094D, 0x0928}, {0x00E0}},
        {{0x0939, 0x094D, 0x092F}, {0x00E1}},
        {{0x0939, 0x0943}, {0x00E2}},
        {{0x0939, 0x094D, 0x092E}, {0x00E3}},
        {{0x0939, 0x094D, 0x0930}, {0x00BA, 0x007A}},
        {{0x0939, 0x094D}, {0x00BA}},
        {{0x0926, 0x094D, 0x0926}, {0x00ED}},
        {{0x0915, 0x094D, 0x0937, 0x094D}, {0x007B}},
        {{0x0915, 0x094D, 0x0937}, {0x007B, 0x006B}},
        {{0x0924, 0x094D, 0x0930, 0x094D}, {0x00AB}},
        {{0x0924, 0x094D, 0x0930}, {0x003D}},
        {{0x091C, 0x094D, 0x091E}, {0x004B}},
        {{0x091B, 0x094D, 0x092F}, {0x004E, 0x00EE}},
        {{0x091F, 0x094D, 0x092F}, {0x0056, 0x00EE}},
        {{0x0920, 0x094D, 0x092F}, {0x0042, 0x00EE}},
        {{0x0921, 0x094D, 0x092F}, {0x004D, 0x00EE}},
        {{0x0922, 0x094D, 0x092F}, {0x003C, 0x00EE}},
        {{0x0926, 0x094D, 0x092F}, {0x007C}},
        {{0x0926, 0x094D, 0x0935}, {0x007D}},
        {{0x0936, 0x094D, 0x0930}, {0x004A}},
        {{0x091F, 0x094D, 0x0930}, {0x0056, 0x00AA}},
        {{0x0921, 0x094D, 0x0930}, {0x004D, 0x00AA}},
        {{0x0922, 0x094D, 0x0930}, {0x003C, 0x00AA, 0x00AA}},
        {{0x091B, 0x094D, 0x0930}, {0x004E, 0x00AA}},
        {{0x0915, 0x094D, 0x0930}, {0x00D8}},
        {{0x092B, 0x094D, 0x0930}, {0x00DD}},
        {{0x0926, 0x094D, 0x0930}, {0x00E6}},
        {{0x092A, 0x094D, 0x0930}, {0x00E7}},
        {{0x0917, 0x094D, 0x0930}, {0x0078, 0x007A}},
        {{0x0930, 0x0941}, {0x0023}},
        {{0x0930, 0x0942}, {0x003A}},
        {{0x094D, 0x0930}, {0x007A}},
        {{0x0913}, {0x0076, 0x006B, 0x0073}},
        {{0x0914}, {0x0076, 0x006B, 0x0053}},
        {{0x0906}, {0x0076, 0x006B}},
        {{0x0905}, {0x0076}},
        {{0x0908}, {0x0062, 0x005A}},
        {{0x0907}, {0x0062}},
        {{0x0909}, {0x006D}},
        {{0x090A}, {0x00C5}},
        {{0x0910}, {0x002C, 0x0073}},
        {{0x090F}, {0x002C}},
        {{0x090B}, {0x005F}},
        {{0x0915, 0x094D}, {0x0044}},
        {{0x0915}, {0x0064}},
        {{0x0915, 0x094D, 0x0915}, {0x00F4}},
        {{0x0916, 0x094D}, {0x005B}},
        {{0x0916}, {0x005B, 0x006B}},
        {{0x0917, 0x094D}, {0x0058}},
        {{0x0917}, {0x0078}},
        {{0x0918, 0x094D}, {0x003F}},
        {{0x0918}, {0x003F, 0x006B}},
        {{0x0919}, {0x00B3}},
        {{0x091A, 0x0948}, {0x0070, 0x006B, 0x0053}},
        {{0x091A, 0x094D}, {0x0050}},
        {{0x091A}, {0x0070}},
        {{0x091B}, {0x004E}},
        {{0x091C, 0x094D}, {0x0054}},
        {{0x091C}, {0x0074}},
        {{0x091D, 0x094D}, {0x00F7}},
        {{0x091D}, {0x003E}},
        {{0x091E}, {0x00A5}},
        {{0x091F, 0x094D, 0x091F}, {0x00EA}},
        {{0x091F, 0x094D, 0x0920}, {0x00EB}},
        {{0x091F}, {0x0056}},
        {{0x0920}, {0x0042}},
        {{0x0921, 0x094D, 0x0921}, {0x00EC}},
        {{0x0921, 0x094D, 0x0922}, {0x00EF}},
        {{0x0921}, {0x004D}},
        {{0x0922}, {0x003C}},
        {{0x0923, 0x094D}, {0x002E}},
        {{0x0923}, {0x002E, 0x006B}},
        {{0x0924, 0x094D}, {0x0052}},
        {{0x0924}, {0x0072}},
        {{0x0925, 0x094D}, {0x0046}},
        {{0x0925}, {0x0046, 0x006B}},
        {{0x0926, 0x094D, 0x0927}, {0x0029}},
        {{0x0926}, {0x006E}},
        {{0x0927, 0x094D}, {0x002F}},
        {{0x0927}, {0x002F, 0x006B}},
        {{0x0928, 0x094D}, {0x0055}},
        {{0x0928}, {0x0075}},
        {{0x092A, 0x094D}, {0x0049}},
        {{0x092A}, {0x0069}},
        {{0x092B, 0x094D}, {0x00B6}},
        {{0x092B}, {0x0051}},
        {{0x092C, 0x094D}, {0x0043}},
        {{0x092C}, {0x0063}},
        {{0x092D, 0x094D}, {0x0048}},
        {{0x092D}, {0x0048, 0x006B}},
        {{0x092E, 0x094D}, {0x0045}},
        {{0x092E}, {0x0065}},
        {{0x092F, 0x094D}, {0x00B8}},
        {{0x092F}, {0x003B}},
        {{0x0930}, {0x006A}},
        {{0x0932, 0x094D}, {0x0059}},
        {{0x0932}, {0x0079}},
        {{0x0933}, {0x0047}},
        {{0x0935, 0x094D}, {0x004F}},
        {{0x0935}, {0x006F}},
        {{0x0936, 0x094D}, {0x0027}},
        {{0x0936}, {0x0027, 0x006B}},
        {{0x0937, 0x094D}, {0x0022}},
        {{0x0937}, {0x0022, 0x006B}},
        {{0x0938, 0x094D}, {0x004C}},
        {{0x0938}, {0x006C}},
        {{0x0939}, {0x0067}},
        {{0x0911}, {0x0076, 0x201A}},
        {{0x0949}, {0x201A}},
        {{0x094B}, {0x006B, 0x0073}},
        {{0x094C}, {0x006B, 0x0053}},
        {{0x093E}, {0x006B}},
        {{0x0940}, {0x0068}},
        {{0x0941}, {0x0071}},
        {{0x0942}, {0x0077}},
        {{0x0943}, {0x0060}},
        {{0x0947}, {0x0073}},
        {{0x0948}, {0x0053}},
        {{0x0902}, {0x0061}},
        {{0x0901}, {0x00A1}},
        {{0x0903}, {0x0025}},
        {{0x0945}, {0x0057}},
        {{0x093D}, {0x00B7}},
        {{0x094D, 0x0020}, {0x007E, 0x0020}},
        {{0x094D}, {0x007E}},
    };
    return rows;
}

/// Consonants that a nukta below turns into a consonant of their own.
const std::vector<std::pair<char16_t, char16_t>>& NuktaForms() {
    // Each pair is the plain consonant and the single code point for it with the nukta.
    static const std::vector<std::pair<char16_t, char16_t>> forms = {
        {0x0915, 0x0958}, {0x0916, 0x0959}, {0x0917, 0x095A}, {0x091C, 0x095B}, {0x0921, 0x095C},
        {0x0922, 0x095D}, {0x0928, 0x0929}, {0x092B, 0x095E}, {0x092F, 0x095F}, {0x0930, 0x0931},
    };
    return forms;
}

/// Signs that belong to the syllable before them, which the reph goes behind.
bool IsSyllableSign(char16_t c) {
    switch (c) {
        case 0x093E:
        case 0x093F:
        case 0x0940:
        case 0x0941:
        case 0x0942:
        case 0x0943:
        case 0x0947:
        case 0x0948:
        case 0x094B:
        case 0x094C:
        case 0x0902:
        // An ASCII colon, so the reph also goes behind a colon typed right after the syllable.
        case 0x003A:
        case 0x0901:
        case 0x0945: return true;
        default: return false;
    }
}

void ReplaceAll(std::u16string& text, const std::u16string& find, const std::u16string& replace) {
    // An empty search text would match at the same place forever.
    if (find.empty()) return;
    std::u16string result;
    std::size_t start = 0;
    // One pass from left to right: the search resumes behind each match, so inserted text is not
    // searched again.
    for (std::size_t at; (at = text.find(find, start)) != std::u16string::npos; start = at + find.size())
        result.append(text, start, at - start).append(replace);
    // Copies what follows the last match, or the whole text if there was none.
    result.append(text, start);
    text = std::move(result);
}

/// Quotes alternate between an opening and a closing glyph; a last one without a partner opens.
void PairQuotes(std::u16string& text, char16_t quote, char16_t opening, char16_t closing) {
    const std::u16string find(1, quote);
    // Each round uses up one or two quotes, which ends the loop as long as neither glyph equals
    // `quote`. Pairing goes by count alone: four quotes become opening, closing, opening, closing.
    while (text.find(quote) != std::u16string::npos) {
        text = DevanagariEncoder::ReplaceFirstOccurrence(text, find, std::u16string(1, opening));
        text = DevanagariEncoder::ReplaceFirstOccurrence(text, find, std::u16string(1, closing));
    }
}

/// The font draws the short i before its consonant, and before a whole conjunct.
void MoveShortI(std::u16string& text) {
    // `k` is the index of the sign being moved. For 0x0938 0x094D 0x0925 0x093F it starts at 3, is
    // 2 once 'f' stands before 0x0925, and 0 once 'f' has also passed 0x0938 0x094D.
    std::size_t k = text.find(ShortI);
    while (k != std::u16string::npos) {
        // A short i that starts the text has no consonant to go in front of, and stays.
        if (k == 0) {
            k = text.find(ShortI, 1);
            continue;
        }
        const char16_t consonant = text[k - 1];
        // Acts on the whole text, but both sides are two units long, so no index shifts. No table
        // row reads 'f', so it survives as the glyph code.
        ReplaceAll(text, {consonant, ShortI}, {u'f', consonant});
        // `k` now points at the 'f' just written.
        k--;
        // A virama in front means that the consonant before it belongs to the same conjunct, so
        // 'f' steps over both. `k >= 2` guarantees that there is such a unit.
        while (k >= 2 && text[k - 1] == Virama) {
            const char16_t before = text[k - 2];
            ReplaceAll(text, {before, Virama, u'f'}, {u'f', before, Virama});
            k -= 2;
        }
        // Everything up to `k` is settled, so the search goes on behind it.
        k = text.find(ShortI, k + 1);
    }
}

/// The font draws the reph (ra with virama) after the syllable it sits on, signs included.
void MoveReph(std::u16string& text) {
    // Each pass replaces ra and virama by a single 'Z', which shortens the text, so the loop comes
    // to an end.
    for (;;) {
        const std::size_t r = text.find(std::u16string{Ra, Virama});
        if (r == std::u16string::npos || r == 0 || r + 2 >= text.size()) return;
        // The index of the consonant under the reph; the loop below moves it to the last sign of
        // the syllable.
        std::size_t end = r + 2;
        while (end + 1 < text.size() && IsSyllableSign(text[end + 1])) end++;
        // For 0x0915 0x0930 0x094D 0x092E 0x093E, `r` is 1 and `end` reaches 4, so the length is
        // 2: the syllable 0x092E 0x093E, which is then followed by 'Z'.
        const std::u16string syllable = text.substr(r + 2, end - r - 1);
        ReplaceAll(text, std::u16string{Ra, Virama} + syllable, syllable + u'Z');
    }
}

}  // namespace

// Returns a new string, or a copy of `source` when there is nothing to replace.
std::u16string DevanagariEncoder::ReplaceFirstOccurrence(const std::u16string& source, const std::u16string& find,
                                                         const std::u16string& replace) {
    const std::size_t at = source.find(find);
    // Searching for an empty string succeeds at 0, so it needs its own test, or `replace` would be
    // put in front.
    if (find.empty() || at == std::u16string::npos) return source;
    return source.substr(0, at) + replace + source.substr(at + find.size());
}

// Replacements of several codes are left out, since no single code stands for their sequence. The
// result follows table order and holds each code once.
std::vector<std::pair<char32_t, std::u32string>> DevanagariEncoder::LegacyCodes() {
    // Widening unit by unit is enough because the table's sequences contain no surrogates.
    auto wide = [](const std::u16string& units) { return std::u32string(units.begin(), units.end()); };
    // A nukta letter that the layout draws without its dot shares its code with the plain letter, which it stands
    // for; so does "µ" with the hyphen.
    auto plain = [](const std::u16string& sequence) {
        return std::ranges::none_of(sequence, [](char16_t c) {
            return c == 0x0929 || c == 0x0931 || c == 0x0934 || (c >= 0x0958 && c <= 0x095F) || c == 0x00B5;
        });
    };
    std::vector<std::pair<char32_t, std::u32string>> codes;
    auto known = [&](char32_t code) {
        // The first sequence entered for a code wins, which gives the order of the passes below
        // its meaning.
        return std::ranges::any_of(codes, [code](const auto& entry) { return entry.first == code; });
    };
    // Code 0x0064 is written for both 0x0958 and 0x0915. The first pass skips the nukta letter and
    // enters 0x0915; the second admits such a letter only if its code is still free.
    for (bool plainOnly : {true, false})
        for (const auto& [sequence, replacement] : Rows())
            if (replacement.size() == 1 && !known(replacement[0]) && (!plainOnly || plain(sequence)))
                codes.emplace_back(replacement[0], wide(sequence));
    // The codes that the conversion writes itself or only ever after another: the short i, the reph, the nukta, the
    // rakar under a letter without a stem and the ya after one.
    for (auto [code, sequence] : {std::pair{U'f', U"\u093F"},
                                  {U'Z', U"\u0930\u094D"},
                                  {U'+', U"\u093C"},
                                  {U'\u00AA', U"\u094D\u0930"},
                                  {U'\u00EE', U"\u094D\u092F"}})
        if (!known(code)) codes.emplace_back(code, sequence);
    return codes;
}

std::string DevanagariEncoder::Convert(std::string_view text) {
    std::u16string s = ToUtf16(text);
    // Straight quotes must go before the table runs, because it writes 0x0027 and 0x0022 itself as
    // glyphs for 0x0936 and 0x0937. These two glyphs are the ones the table gives the curly single
    // quotes.
    PairQuotes(s, u'\'', u'^', u'*');
    PairQuotes(s, u'"', 0x00DF, 0x00DE);
    // Comes before the short i is moved, which looks at just one unit before the sign. With a
    // separate nukta, 0x0921 0x093C 0x093F would get its 'f' between consonant and nukta;
    // combined, it becomes 'f' 0x095C.
    for (auto [consonant, precomposed] : NuktaForms()) ReplaceAll(s, {consonant, 0x093C}, {precomposed});
    MoveShortI(s);
    // Room after the last syllable, so that the reph can look past it.
    s += u"  ";
    // Has to precede the table, which would draw the ra as 0x006A and its virama as 0x007E,
    // leaving no reph to find.
    MoveReph(s);
    // Removes the two padding spaces, which are still the last units after a syllable inside the
    // text was rearranged.
    s.resize(s.size() - 2);
    // Repeats a row until its sequence is gone, in case a replacement and its neighbour form it
    // again. A row whose replacement contained its own sequence would never finish. Characters
    // without a row pass through unchanged.
    for (const auto& [sequence, replacement] : Rows())
        while (s.find(sequence) != std::u16string::npos) ReplaceAll(s, sequence, replacement);
    return ToUtf8(s);
}

}  // namespace Velmora::Text
