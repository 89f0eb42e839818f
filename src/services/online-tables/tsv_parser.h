#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads tab-separated sheets, the form a sheet takes when copied out of the editor. Two readings: `ToGrid` for plain
/// tables (rows of trimmed cells, blank-keyed rows left out), and `SplitCsvGrid` for sheets that may quote their
/// cells.
namespace TsvParser {

inline constexpr char LineSeparator = '\n';
inline constexpr char CellSeparator = '\t';

/// Rows split at tabs, every cell trimmed; a row whose first cell is then empty is left out.
std::vector<std::vector<std::string>> ToGrid(std::string_view text);

/// The fields of one line. As in the comma reader, an empty field between separators stays, one after the last tab
/// does not, and a closing CR gives one more empty field. A quoted field, though, runs from its opening quote to the
/// last quote of the line, tabs and quotes included, and comes without those two quotes.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// [column][row]: lines at LF, each split as above, every column as long as the text has lines (cells past a short
/// line's end are empty). Doubled quotes are removed from the cells altogether.
std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view text);

}  // namespace TsvParser
