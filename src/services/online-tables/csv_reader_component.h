#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/online-tables/csv_reader.h"

/// A look at a sheet from inside a scene: put it on an object, hand it the text of a sheet asset, and before its
/// first frame it logs the sheet's size and every row, cells ended by "|". The splitting itself is `CsvReader`'s; the
/// two static calls here are the same functions under the component's name.
class CSVReader final : public Component {
public:
    static std::vector<std::string> SplitCsvLine(std::string_view line) { return CsvReader::SplitCsvLine(line); }
    static CsvReader::Grid SplitCsvGrid(std::string_view text) { return CsvReader::SplitCsvGrid(text); }

    /// "size = <columns>,<rows>" then the rows as one text.
    void OnStart() override;

    /// The sheet's text, as the asset holds it.
    std::string csvFile;
};
