#pragma once

#include <vector>

namespace Velmora::Text {

/// The general Arabic letters of the table, by code point.
enum class GeneralLetter : int {
    Hamza = 0x0621,
    AlefMad = 0x0622,
    AlefHamza = 0x0623,
    WawHamza = 0x0624,
    AlefMaksoor = 0x0625,
    HamzaNabera = 0x0626,
    Alef = 0x0627,
    Ba = 0x0628,
    TaMarboota = 0x0629,
    Ta = 0x062A,
    Tha = 0x062B,
    Jeem = 0x062C,
    H7aa = 0x062D,
    Khaa = 0x062E,
    Dal = 0x062F,
    Thal = 0x0630,
    Ra = 0x0631,
    Zeen = 0x0632,
    Seen = 0x0633,
    Sheen = 0x0634,
    Sad = 0x0635,
    Dad = 0x0636,
    Tah = 0x0637,
    Zah = 0x0638,
    Ain = 0x0639,
    Ghain = 0x063A,
    Fa = 0x0641,
    Qaf = 0x0642,
    Kaf = 0x0643,
    Lam = 0x0644,
    Meem = 0x0645,
    Noon = 0x0646,
    Ha = 0x0647,
    Waw = 0x0648,
    AlefMaksura = 0x0649,
    Ya = 0x064A,
};

/// The isolated presentation forms the table maps to, with the Persian letters, which are their own general form.
enum class IsolatedLetter : int {
    Hamza = 0xFE80,
    AlefMad = 0xFE81,
    AlefHamza = 0xFE83,
    WawHamza = 0xFE85,
    AlefMaksoor = 0xFE87,
    HamzaNabera = 0xFE89,
    Alef = 0xFE8D,
    Ba = 0xFE8F,
    TaMarboota = 0xFE93,
    Ta = 0xFE95,
    Tha = 0xFE99,
    Jeem = 0xFE9D,
    H7aa = 0xFEA1,
    Khaa = 0xFEA5,
    Dal = 0xFEA9,
    Thal = 0xFEAB,
    Ra = 0xFEAD,
    Zeen = 0xFEAF,
    Seen = 0xFEB1,
    Sheen = 0xFEB5,
    Sad = 0xFEB9,
    Dad = 0xFEBD,
    Tah = 0xFEC1,
    Zah = 0xFEC5,
    Ain = 0xFEC9,
    Ghain = 0xFECD,
    Fa = 0xFED1,
    Qaf = 0xFED5,
    Kaf = 0xFED9,
    Lam = 0xFEDD,
    Meem = 0xFEE1,
    Noon = 0xFEE5,
    Ha = 0xFEE9,
    Waw = 0xFEED,
    Ya = 0xFEF1,
    PersianPe = 0xFB56,
    PersianChe = 0xFB7A,
    PersianZe = 0xFB8A,
    PersianGaf = 0xFB8E,
    PersianGaf2 = 0xFB92,
    PersianYeh = 0xFBFC,
};

/// One letter of the table: a general Arabic letter and its isolated presentation form.
struct ArabicLetterRow {
    int from = 0;
    int to = 0;
};

/// The 42 Arabic and Persian letters with their isolated presentation forms. The other positional forms follow each
/// isolated one in the Unicode layout, which is what the shaper counts on.
class ArabicLetterTable {
public:
    /// Built on first use, kept for the run.
    static const ArabicLetterTable& Instance();

    /// The isolated form of a letter of the table; any other code point unchanged.
    int Convert(int codePoint) const;

    const std::vector<ArabicLetterRow>& Rows() const { return _rows; }

private:
    ArabicLetterTable();

    std::vector<ArabicLetterRow> _rows;
};

}  // namespace Velmora::Text
