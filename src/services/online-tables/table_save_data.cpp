/*
 * Keeps downloaded sheets and their last update dates as text in the device's preference store.
 * Tables travel as one JSON document that also carries the sheet name and suffix; saving writes it
 * under a key built from both, and loading and clearing build the same key again. The three table
 * functions and the date's save catch standard exceptions and log them, so a failed load looks to
 * its caller like an empty cache.
 */
#include "services/online-tables/table_save_data.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/json/json_serializer.h"

namespace TableSaveDataPresent {

namespace {

// Joins the parts with nothing between them: sheet "Shop" with suffix "_b" gives
// "table_data_Shop_b", and an empty suffix gives "table_data_Shop".
std::string DataKey(std::string_view sheetName, std::string_view suffix) {
    return std::string(TABLE_DATA_PREFIX) + std::string(sheetName) + std::string(suffix);
}

}  // namespace

void SaveTableData(std::string_view sheetName, std::string_view suffix, const std::vector<TableData>& tables) {
    try {
        TableSaveData data{std::string(sheetName), std::string(suffix), tables};
        Device::Preferences().SetString(DataKey(sheetName, suffix), JsonSerializer().Write(data));
        Device::Preferences().Save();
    } catch (const std::exception& error) {
        Log::Error("Failed to save table data: {}", error.what());
    }
}

std::vector<TableData> LoadTableData(std::string_view sheetName, std::string_view suffix) {
    try {
        const std::string text = Device::Preferences().GetString(DataKey(sheetName, suffix));
        // Empty text is not valid JSON, so it is answered here instead of being logged as a failed
        // load.
        if (text.empty()) return {};
        return JsonSerializer().Read<TableSaveData>(text).Tables;
    } catch (const std::exception& error) {
        Log::Error("Failed to load table data: {}", error.what());
        return {};
    }
}

void ClearTableData(std::string_view sheetName, std::string_view suffix) {
    try {
        Device::Preferences().DeleteKey(DataKey(sheetName, suffix));
        Device::Preferences().Save();
    } catch (const std::exception& error) {
        Log::Error("Failed to clear table data: {}", error.what());
    }
}

void SaveLastUpdate(std::string_view sheetName, std::string_view date) {
    try {
        // The key takes no suffix, so one date stands for the sheet whatever suffix its tables
        // were saved under.
        Device::Preferences().SetString(std::string(LAST_UPDATE_PREFIX) + std::string(sheetName), date);
        Device::Preferences().Save();
    } catch (const std::exception& error) {
        Log::Error("Failed to save last update: {}", error.what());
    }
}

std::string LoadLastUpdate(std::string_view sheetName) {
    return Device::Preferences().GetString(std::string(LAST_UPDATE_PREFIX) + std::string(sheetName));
}

}  // namespace TableSaveDataPresent
