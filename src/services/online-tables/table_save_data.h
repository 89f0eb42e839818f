#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/describe.h"

struct TableColumnData {
    std::string ColumnName;
    std::vector<std::string> Values;
    BOOST_DESCRIBE_CLASS(TableColumnData, (), (ColumnName, Values), (), ())
};

struct TableData {
    /// The table's "ID".
    std::string ConfigId;
    /// In the sheet's column order, which the delimiter splitting relies on.
    std::vector<TableColumnData> Columns;
    BOOST_DESCRIBE_CLASS(TableData, (), (ConfigId, Columns), (), ())
};

/// A downloaded sheet as cached in the preference store, so that the next start has it without the network.
struct TableSaveData {
    std::string SheetName;
    /// Empty for the main sheet.
    std::string Suffix;
    std::vector<TableData> Tables;
    BOOST_DESCRIBE_CLASS(TableSaveData, (), (SheetName, Suffix, Tables), (), ())
};

/// The cache's keys: "table_data_" + sheet + suffix, and "table_update_" + sheet for the last date the service gave.
/// Every write saves the store at once; failures are logged and read as nothing.
namespace TableSaveDataPresent {

inline constexpr std::string_view TABLE_DATA_PREFIX = "table_data_";
inline constexpr std::string_view LAST_UPDATE_PREFIX = "table_update_";

void SaveTableData(std::string_view sheetName, std::string_view suffix, const std::vector<TableData>& tables);
std::vector<TableData> LoadTableData(std::string_view sheetName, std::string_view suffix);
void ClearTableData(std::string_view sheetName, std::string_view suffix);
void SaveLastUpdate(std::string_view sheetName, std::string_view date);
std::string LoadLastUpdate(std::string_view sheetName);

}  // namespace TableSaveDataPresent
