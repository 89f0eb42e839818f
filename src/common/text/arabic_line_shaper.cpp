/*
 * Turns one line of logical-order Arabic into presentation forms in visual order. `ShapeLine`
 * strips the vowel marks, converts the letters to isolated forms, and picks each letter's final
 * form by testing its neighbours and adding an offset. Marks go back in, if wanted, while the text
 * is still in logical order, and a backward walk then writes the result. The static options are
 * read during the work, so they must be set before the call and left alone until it returns.
 */
#include "common/text/arabic_line_shaper.h"

#include <algorithm>

#include "common/text/arabic_letter_table.h"
#include "common/text/unicode_category.h"

namespace Velmora::Text {

namespace {

constexpr char16_t Space = u' ';
// Compared with letters after conversion, hence the isolated form and not 0x0621.
constexpr char16_t Hamza = 0xFE80;
constexpr char16_t IsolatedLam = 0xFEDD;
/// Marks a letter that a ligature took in; dropped from the output.
constexpr char16_t Consumed = 0xFFFF;
constexpr char16_t Shadda = 0x0651;

/// Isolated forms of the letters that never join the letter after them.
bool DoesNotJoinNext(char16_t c) {
    // Apart from Hamza, which has a single form, these letters have just an isolated and a final
    // form. Adding 2 or 3 would land on another letter: 0xFEA9 + 2 is 0xFEAB.
    switch (c) {
        case 0xFE80:
        case 0xFE81:
        case 0xFE83:
        case 0xFE85:
        case 0xFE87:
        case 0xFE8D:
        case 0xFEA9:
        case 0xFEAB:
        case 0xFEAD:
        case 0xFEAF:
        case 0xFB8A:
        case 0xFEED: return true;
        default: return false;
    }
}

bool IsLatinOrNumber(char16_t c) {
    return IsLowerCaseLetter(c) || IsUpperCaseLetter(c) || IsNumber(c);
}

/// Shadda with fatha, damma or kasra, as the single marks that draw both.
char16_t ShaddaWith(char16_t vowel) {
    // 0x064E, 0x064F and 0x0650 give 0xFC60, 0xFC61 and 0xFC62. The argument must have passed
    // `IsShortVowel`, or the sum is an unrelated character.
    return char16_t(0xFC60 + (vowel - 0x064E));
}

bool IsShortVowel(char16_t c) {
    return c == 0x064E || c == 0x064F || c == 0x0650;
}

bool IsMark(char16_t c) {
    return (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62);
}

/// Brackets and angles as the other side sees them.
char16_t Mirrored(char16_t c) {
    switch (c) {
        case u'(': return u')';
        case u')': return u'(';
        case u'<': return u'>';
        case u'>': return u'<';
        case u'[': return u']';
        case u']': return u'[';
        default: return c;
    }
}

}  // namespace

// Appends to `marks` without clearing it, in rising order of position, which `ReturnTashkeel`
// relies on.
std::u16string ArabicLineShaper::RemoveTashkeel(const std::u16string& line, std::vector<VowelMark>& marks) {
    for (int i = 0; i < int(line.size()); i++) {
        const char16_t c = line[std::size_t(i)];
        if (c == 0x064B || c == 0x064C || c == 0x064D || c == 0x0652 || c == 0x0653) {
            marks.push_back({c, i});
        } else if (IsShortVowel(c)) {
            // The vowel is merged into the shadda's entry, which keeps its position: 0x0651
            // followed by 0x064E becomes one 0xFC60. The shadda branch below does the same for the
            // opposite typing order.
            if (combineTashkeel && !marks.empty() && marks.back().tashkeel == Shadda)
                marks.back().tashkeel = ShaddaWith(c);
            else
                marks.push_back({c, i});
        } else if (c == Shadda) {
            if (combineTashkeel && !marks.empty() && IsShortVowel(marks.back().tashkeel))
                marks.back().tashkeel = ShaddaWith(marks.back().tashkeel);
            else
                marks.push_back({c, i});
        }
    }
    std::u16string letters = line;
    std::erase_if(letters, IsMark);
    return letters;
}

// `next` counts the units written so far and is compared with the index a mark had in the original
// line. For a letter with two separate marks at 1 and 2, writing the letter makes `next` 1, the
// first mark makes it 2, and the second then matches in the same pass.
std::u16string ArabicLineShaper::ReturnTashkeel(const std::u16string& letters, const std::vector<VowelMark>& marks) {
    std::u16string result(letters.size() + marks.size(), u'\0');
    std::size_t next = 0;
    for (char16_t letter : letters) {
        result[next++] = letter;
        for (const VowelMark& mark : marks)
            if (mark.position == int(next) && next < result.size()) result[next++] = mark.tashkeel;
    }
    return result;
}

// True for characters without positional forms. Letters that do have them lie, once converted,
// between 0xFE70 and 0xFEFF or are one of six Persian forms outside that block.
bool ArabicLineShaper::IsIgnoredCharacter(char16_t c) {
    if (IsPunctuation(c) || IsNumber(c) || IsLowerCaseLetter(c) || IsUpperCaseLetter(c) || IsSymbol(c)) return true;
    const bool persian = c == 0xFB56 || c == 0xFB7A || c == 0xFB8A || c == 0xFB8E || c == 0xFB92 || c == 0xFBFC;
    return (c < 0xFE70 || c > 0xFEFF) && !persian;
}

// Needs a neighbour on both sides, so the first and last characters never qualify. The letter
// before must join forwards, and so must this one.
bool ArabicLineShaper::IsMiddleLetter(const std::u16string& letters, int index) {
    const int n = int(letters.size());
    if (index <= 0 || index >= n - 1) return false;
    const char16_t c = letters[std::size_t(index)], p = letters[std::size_t(index - 1)],
                   q = letters[std::size_t(index) + 1];
    if (DoesNotJoinNext(c)) return false;
    if (DoesNotJoinNext(p) || IsPunctuation(p) || p == Space || p == u'<' || p == u'>') return false;
    return q != u'\r' && q != Space && q != Hamza && !IsNumber(q) && !IsSymbol(q) && !IsPunctuation(q);
}

// Looks only backwards, so the last character can qualify. Hamza is excluded because 0xFE80 + 1 is
// 0xFE81, the Alef with madda.
bool ArabicLineShaper::IsFinishingLetter(const std::u16string& letters, int index) {
    if (index <= 0 || index >= int(letters.size())) return false;
    const char16_t c = letters[std::size_t(index)], p = letters[std::size_t(index - 1)];
    if (c == Space || c == Hamza) return false;
    return p != Space && !DoesNotJoinNext(p) && !IsPunctuation(p) && !IsSymbol(p);
}

// The mirror case: nothing before may join to this letter, and a character must follow that it can
// join. The last character therefore fails.
bool ArabicLineShaper::IsLeadingLetter(const std::u16string& letters, int index) {
    const int n = int(letters.size());
    if (index < 0 || index >= n - 1) return false;
    const char16_t c = letters[std::size_t(index)];
    if (index > 0) {
        const char16_t p = letters[std::size_t(index - 1)];
        const bool breaks =
            p == Space || p == u'*' || p == u'A' || IsPunctuation(p) || p == u'<' || p == u'>' || DoesNotJoinNext(p);
        if (!breaks) return false;
    }
    if (c == Space || DoesNotJoinNext(c)) return false;
    const char16_t q = letters[std::size_t(index) + 1];
    return q != u'\n' && q != u'\r' && q != Space && q != Hamza && !IsPunctuation(q) && !IsNumber(q) && !IsSymbol(q) &&
           !IsLowerCaseLetter(q) && !IsUpperCaseLetter(q);
}

std::u16string ArabicLineShaper::ShapeLine(const std::u16string& line) {
    std::vector<VowelMark> marks;
    const std::u16string letters = RemoveTashkeel(line, marks);
    const int n = int(letters.size());

    // Neighbour tests read `origin`, which holds isolated forms (or ligature bases), while results
    // go to `shaped`. Testing `shaped` would meet codes already moved by an offset, which
    // `DoesNotJoinNext` does not list.
    std::u16string origin = letters;
    for (char16_t& c : origin) c = char16_t(ArabicLetterTable::Instance().Convert(c));
    // Starts from the unconverted letters, so a letter that joins neither side keeps its general
    // code point, such as a lone 0x0628.
    std::u16string shaped = letters;

    for (int i = 0; i < n; i++) {
        const auto at = std::size_t(i);
        bool consumedNext = false;
        // Lam before 0xFE8D gets the base 0xFEF9: at the start of a word the leading offset 2
        // gives 0xFEFB, the isolated ligature, and after a joining letter the middle offset 3
        // gives 0xFEFC, the final one.
        if (origin[at] == IsolatedLam && i < n - 1) {
            // The Lam-Alef ligatures' isolated forms lie two below those the offsets give.
            switch (origin[at + 1]) {
                case 0xFE81: origin[at] = 0xFEF3, consumedNext = true; break;
                case 0xFE83: origin[at] = 0xFEF5, consumedNext = true; break;
                case 0xFE87: origin[at] = 0xFEF7, consumedNext = true; break;
                case 0xFE8D: origin[at] = 0xFEF9, consumedNext = true; break;
                default: break;
            }
            if (consumedNext) shaped[at + 1] = Consumed;
        }
        if (!IsIgnoredCharacter(origin[at])) {
            // The middle test comes first because `IsFinishingLetter` ignores what follows and
            // would usually accept a middle letter too. For Ba, 0xFE8F, the three results are
            // 0xFE92, 0xFE90 and 0xFE91.
            if (IsMiddleLetter(origin, i))
                shaped[at] = char16_t(origin[at] + 3);
            else if (IsFinishingLetter(origin, i))
                shaped[at] = char16_t(origin[at] + 1);
            else if (IsLeadingLetter(origin, i))
                shaped[at] = char16_t(origin[at] + 2);
        }
        // '3' becomes 0x0663. Digits are ignored characters, so no offset was applied to them
        // above.
        if (useArabicIndicDigits && origin[at] >= u'0' && origin[at] <= u'9')
            shaped[at] = char16_t(0x0660 + (origin[at] - u'0'));
        // Skips the Alef, whose own form would otherwise overwrite `Consumed`. It stays in
        // `origin`, where it does not join forwards, so the letter after the ligature starts a new
        // joined group.
        if (consumedNext) i++;
    }

    // Must come before `Consumed` units are dropped: with them, `shaped` is still as long as the
    // stripped line, which mark positions depend on.
    if (showTashkeel) shaped = ReturnTashkeel(shaped, marks);

    // Visual order: read backwards, and put each left-to-right run back into its reading order.
    std::u16string output, run;
    // `run` is gathered backwards, so appending it reversed restores its reading order. An Arabic
    // letter followed by "12" collects "21" and comes out as "12" and then the letter.
    const auto flush = [&] {
        output.append(run.rbegin(), run.rend());
        run.clear();
    };
    const int length = int(shaped.size());
    for (int i = length - 1; i >= 0; i--) {
        const char16_t c = shaped[std::size_t(i)];
        // At either end of the line one neighbour is missing, so both are left as zero and the
        // tests that need them are not tried.
        const bool inside = i > 0 && i < length - 1;
        const char16_t before = inside ? shaped[std::size_t(i - 1)] : u'\0';
        const char16_t after = inside ? shaped[std::size_t(i) + 1] : u'\0';
        if (IsPunctuation(c) && inside && (IsPunctuation(before) || IsPunctuation(after))) {
            output += Mirrored(c);
        } else if (c == Space && inside && IsLatinOrNumber(before) && IsLatinOrNumber(after)) {
            // Keeping this space in the run lets a phrase of several Latin words stay in order as
            // a whole.
            run += c;
        } else if (IsLatinOrNumber(c) || IsSymbol(c) || IsPunctuation(c)) {
            // Square brackets turn inside a run like the other pairs, so that "[x]" keeps its place in the run.
            run += Mirrored(c);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // The walk meets the low half of a surrogate pair first; going through the run puts
            // the high half back in front.
            run += c;
        } else {
            flush();
            // Zero is an unfilled slot from `ReturnTashkeel`, and `Consumed` is an Alef that its
            // ligature already shows.
            if (c != u'\0' && c != Consumed) output += c;
        }
    }
    // A run that reaches the start of the line has no later character to flush it.
    flush();
    return output;
}

}  // namespace Velmora::Text
