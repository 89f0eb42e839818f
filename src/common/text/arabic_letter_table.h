#pragma once

#include <vector>

namespace Velmora::Text {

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
