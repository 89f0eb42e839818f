#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/online-tables/table_columns.h"

/// Reads the comma-separated text that the sheet service exports: double quotes around fields that hold commas, a
/// doubled quote for a quote. A header row names the columns; a record starts at each row with a first cell and goes
/// on over the rows below it whose first cell is empty.
namespace CsvReader {

/// [column][row]; cells past the end of a short line are empty.
using Grid = std::vector<std::vector<std::string>>;

/// The fields of one line. An empty field between commas stays, a trailing one after the last comma does not, and a
/// CR that ends the line gives one more empty field (so CR LF sheets get a last column with the empty name). Quoted
/// fields come without their outer quotes and with their doubled quotes still doubled.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// Lines at LF, each split as above, doubled quotes made single.
Grid SplitCsvGrid(std::string_view text);

/// The records below the header row `headerRow` (0-based). A repeated column name in a record's first row is logged
/// and its values dropped; a continuation row before any record, or a row with more fields than the header, throws.
std::vector<TableColumns> ParseRecords(std::string_view text, int headerRow);

}  // namespace CsvReader
