/*
 * Splits tab-separated text into cells in two ways that share the line splitter. The plain reading
 * trims cells, drops rows with an empty first cell and returns rows; the quoting reading keeps
 * blanks and every line, and returns columns. Both work on views into the caller's text and copy
 * only the finished cells.
 */
#include "services/online-tables/tsv_parser.h"

#include <algorithm>

namespace TsvParser {

namespace {

bool IsBreak(char c) {
    return c == CellSeparator || c == '\r' || c == '\n';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The text after the last LF counts as a line even when empty: "a\nb\n" gives "a", "b" and "", and
// an empty text gives one empty line. The views point into the given text, which must outlive
// them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(LineSeparator, start);
        lines.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return lines;
        start = end + 1;
    }
}

}  // namespace

std::vector<std::vector<std::string>> ToGrid(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (std::string_view line : Lines(text)) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (true) {
            std::size_t end = line.find(CellSeparator, start);
            cells.push_back(Trimmed(line.substr(start, end == line.npos ? line.npos : end - start)));
            if (end == line.npos) break;
            start = end + 1;
        }
        // The loop above adds a cell before it can end, so there is a first cell even for an empty
        // line. This test also drops the empty line after a closing LF.
        if (!cells.front().empty()) rows.push_back(std::move(cells));
    }
    return rows;
}

// For a, tab, tab, b, CR the fields are "a", "", "b" and "": the first tab is stepped over with
// its field, the second makes an empty one, and so does the CR.
std::vector<std::string> SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBreak(line[at])) {
            // An empty field; a tab after it is its separator, a CR or LF is only looked at.
            fields.emplace_back();
            at++;
            continue;
        }
        // A quoted field needs at least one character before its closing quote, which is the last quote of the line.
        const std::size_t close = line[at] == '"' ? line.rfind('"') : std::string_view::npos;
        // A bare pair of quotes fails this test and is read as an unquoted field holding both;
        // SplitCsvGrid then removes the pair, which leaves an empty cell.
        if (close != std::string_view::npos && close > at + 1) {
            fields.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            std::size_t end = at;
            while (end < line.size() && !IsBreak(line[end])) end++;
            fields.emplace_back(line.substr(at, end - at));
            at = end;
        }
        if (at < line.size() && line[at] == CellSeparator) at++;
    }
    return fields;
}

std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    for (std::string_view line : Lines(text)) lines.push_back(SplitCsvLine(line));
    std::size_t width = 0;
    for (const auto& fields : lines) width = std::max(width, fields.size());
    // Lines of three and one fields give three columns of two cells each, the missing two staying
    // empty.
    std::vector<std::vector<std::string>> columns(width, std::vector<std::string>(lines.size()));
    for (std::size_t y = 0; y < lines.size(); y++)
        for (std::size_t x = 0; x < lines[y].size(); x++) {
            std::string& cell = columns[x][y];
            cell = std::move(lines[y][x]);
            // Each pass shortens the cell by two, so the loop ends; three quotes in a row leave
            // one.
            for (std::size_t at; (at = cell.find("\"\"")) != std::string::npos;) cell.erase(at, 2);
        }
    return columns;
}

}  // namespace TsvParser
