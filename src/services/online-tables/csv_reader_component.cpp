/*
 * Splits the sheet text into a grid, then logs its size and all its rows as one message.
 */
#include "services/online-tables/csv_reader_component.h"

#include "engine/core/log.h"

void CSVReader::OnStart() {
    const CsvReader::Grid grid = SplitCsvGrid(csvFile);
    const std::size_t rows = grid.empty() ? 0 : grid.front().size();
    Log::Info("size = {},{}", grid.size(), rows);
    std::string text;
    // The grid is indexed [column][row] and its columns are equally tall, so `column[y]` stays in
    // range.
    for (std::size_t y = 0; y < rows; y++) {
        for (const auto& column : grid) {
            text += column[y];
            text += '|';
        }
        text += '\n';
    }
    Log::Info("{}", text);
}
