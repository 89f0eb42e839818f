/*
 * Maps general Arabic and Persian code points to their isolated presentation forms. The line
 * shaper sends each character of a line through `Convert` and then adds 1, 2 or 3 to the result
 * for the final, initial or medial form. The rows must therefore lead to isolated forms, since any
 * other starting value would shift those sums.
 */
#include "common/text/arabic_letter_table.h"

namespace Velmora::Text {

namespace {

// The enums are scoped and need explicit casts; two distinct parameter types keep the columns from
// being swapped by mistake.
ArabicLetterRow Row(GeneralLetter from, IsolatedLetter to) {
    return {int(from), int(to)};
}

}  // namespace

// A function-local static is initialised once even if several threads arrive together, and the
// table is constant afterwards.
const ArabicLetterTable& ArabicLetterTable::Instance() {
    static const ArabicLetterTable _instance;
    return _instance;
}

// The last six rows give their source as a number because `GeneralLetter` has no entry for it.
// Both 0x0649 and 0x06CC lead to 0xFBFC, so the mapping has no unique inverse.
ArabicLetterTable::ArabicLetterTable() {
    // Hamza to Ghain, then Feh to Yeh, as Unicode places their isolated forms; Alef Maksura is drawn as the Persian
    // Yeh, whose forms join on both sides.
    _rows = {
        Row(GeneralLetter::Hamza, IsolatedLetter::Hamza),
        Row(GeneralLetter::AlefMad, IsolatedLetter::AlefMad),
        Row(GeneralLetter::AlefHamza, IsolatedLetter::AlefHamza),
        Row(GeneralLetter::WawHamza, IsolatedLetter::WawHamza),
        Row(GeneralLetter::AlefMaksoor, IsolatedLetter::AlefMaksoor),
        Row(GeneralLetter::HamzaNabera, IsolatedLetter::HamzaNabera),
        Row(GeneralLetter::Alef, IsolatedLetter::Alef),
        Row(GeneralLetter::Ba, IsolatedLetter::Ba),
        Row(GeneralLetter::TaMarboota, IsolatedLetter::TaMarboota),
        Row(GeneralLetter::Ta, IsolatedLetter::Ta),
        Row(GeneralLetter::Tha, IsolatedLetter::Tha),
        Row(GeneralLetter::Jeem, IsolatedLetter::Jeem),
        Row(GeneralLetter::H7aa, IsolatedLetter::H7aa),
        Row(GeneralLetter::Khaa, IsolatedLetter::Khaa),
        Row(GeneralLetter::Dal, IsolatedLetter::Dal),
        Row(GeneralLetter::Thal, IsolatedLetter::Thal),
        Row(GeneralLetter::Ra, IsolatedLetter::Ra),
        Row(GeneralLetter::Zeen, IsolatedLetter::Zeen),
        Row(GeneralLetter::Seen, IsolatedLetter::Seen),
        Row(GeneralLetter::Sheen, IsolatedLetter::Sheen),
        Row(GeneralLetter::Sad, IsolatedLetter::Sad),
        Row(GeneralLetter::Dad, IsolatedLetter::Dad),
        Row(GeneralLetter::Tah, IsolatedLetter::Tah),
        Row(GeneralLetter::Zah, IsolatedLetter::Zah),
        Row(GeneralLetter::Ain, IsolatedLetter::Ain),
        Row(GeneralLetter::Ghain, IsolatedLetter::Ghain),
        Row(GeneralLetter::Fa, IsolatedLetter::Fa),
        Row(GeneralLetter::Qaf, IsolatedLetter::Qaf),
        Row(GeneralLetter::Kaf, IsolatedLetter::Kaf),
        Row(GeneralLetter::Lam, IsolatedLetter::Lam),
        Row(GeneralLetter::Meem, IsolatedLetter::Meem),
        Row(GeneralLetter::Noon, IsolatedLetter::Noon),
        Row(GeneralLetter::Ha, IsolatedLetter::Ha),
        Row(GeneralLetter::Waw, IsolatedLetter::Waw),
        Row(GeneralLetter::AlefMaksura, IsolatedLetter::PersianYeh),
        Row(GeneralLetter::Ya, IsolatedLetter::Ya),
        {0x067E, int(IsolatedLetter::PersianPe)},
        {0x0686, int(IsolatedLetter::PersianChe)},
        {0x0698, int(IsolatedLetter::PersianZe)},
        {0x06A9, int(IsolatedLetter::PersianGaf)},
        {0x06AF, int(IsolatedLetter::PersianGaf2)},
        {0x06CC, int(IsolatedLetter::PersianYeh)},
    };
}

// Takes the first row that matches: 0x0628 gives 0xFE8F.
int ArabicLetterTable::Convert(int codePoint) const {
    for (const ArabicLetterRow& row : _rows)
        if (row.from == codePoint) return row.to;
    // Latin letters, digits, spaces and letters already in presentation form end up here, so
    // callers can pass a whole line through.
    return codePoint;
}

}  // namespace Velmora::Text
