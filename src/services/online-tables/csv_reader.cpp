#include "services/online-tables/csv_reader.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

namespace CsvReader {

namespace {

bool IsBreak(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// A quoted field starting at `start`: one or more characters other than a quote, or doubled quotes, then a closing
/// quote. Gives the position of the closing quote, or npos. Where the longest run of content ends without a closing
/// quote, the run is shortened, as a backtracking match would do, until one follows.
std::size_t QuotedEnd(std::string_view line, std::size_t start) {
    std::vector<std::size_t> ends;
    std::size_t i = start + 1;
    while (i < line.size()) {
        if (line[i] != '"')
            i++;
        else if (i + 1 < line.size() && line[i + 1] == '"')
            i += 2;
        else
            break;
        ends.push_back(i);
    }
    for (auto end = ends.rbegin(); end != ends.rend(); ++end)
        if (*end < line.size() && line[*end] == '"') return *end;
    return std::string_view::npos;
}

void ReplaceDoubledQuotes(std::string& text) {
    std::string::size_type at = 0;
    while ((at = text.find("\"\"", at)) != std::string::npos) {
        text.erase(at, 1);
        at++;
    }
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBreak(line[at])) {
            fields.emplace_back();
            // An empty field at a CR or LF consumes nothing; the next field starts one character on.
            at++;
            continue;
        }
        std::size_t end = line[at] == '"' ? QuotedEnd(line, at) : std::string_view::npos;
        if (end != std::string_view::npos) {
            fields.emplace_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            end = at;
            while (end < line.size() && !IsBreak(line[end])) end++;
            std::string_view field = line.substr(at, end - at);
            // Two quotes and nothing between them are a quoted empty field: the empty text, not a quote.
            fields.emplace_back(field == "\"\"" ? std::string_view() : field);
            at = end;
        }
        if (at < line.size() && line[at] == ',') at++;
    }
    return fields;
}

Grid SplitCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines.push_back(SplitCsvLine(text.substr(start, end == text.npos ? text.npos : end - start)));
        if (end == text.npos) break;
        start = end + 1;
    }
    std::size_t width = 0;
    for (const auto& fields : lines) width = std::max(width, fields.size());
    Grid grid(width, std::vector<std::string>(lines.size()));
    for (std::size_t y = 0; y < lines.size(); y++)
        for (std::size_t x = 0; x < lines[y].size(); x++) {
            grid[x][y] = std::move(lines[y][x]);
            ReplaceDoubledQuotes(grid[x][y]);
        }
    return grid;
}

std::vector<TableColumns> ParseRecords(std::string_view text, int headerRow) {
    const Grid grid = SplitCsvGrid(text);
    const std::size_t height = grid.empty() ? 0 : grid.front().size();
    if (headerRow < 0 || std::size_t(headerRow) >= height)
        throw ArgumentException("the sheet has no header row " + std::to_string(headerRow));
    const auto h = std::size_t(headerRow);
    auto cell = [&](std::size_t x, std::size_t y) -> const std::string& { return grid[x][y]; };
    // A column past the header's last field has no name, and no record can hold it.
    std::size_t headerEnd = 0;
    for (int line = 0; line < headerRow; line++) headerEnd = text.find('\n', headerEnd) + 1;
    const std::size_t headerFields =
        SplitCsvLine(text.substr(headerEnd, text.find('\n', headerEnd) - headerEnd)).size();
    if (grid.size() > headerFields && h + 1 < height)
        throw KeyNotFoundException("a row of the sheet has more fields than its header");

    std::vector<TableColumns> records;
    TableColumns record;
    for (std::size_t i = h + 1; i < height; i++) {
        if (cell(0, i).empty()) {
            for (std::size_t j = 0; j < grid.size(); j++) record.At(cell(j, h)).push_back(cell(j, i));
        } else {
            for (std::size_t j = 0; j < grid.size(); j++) {
                const std::string& name = cell(j, h);
                if (record.Has(name)) {
                    Log::Error("Key = {} is duplicate", name);
                    continue;
                }
                record.Add(name, {cell(j, i)});
            }
        }
        if (i + 1 == height || !cell(0, i + 1).empty()) {
            records.push_back(std::move(record));
            record = {};
        }
    }
    return records;
}

}  // namespace CsvReader
