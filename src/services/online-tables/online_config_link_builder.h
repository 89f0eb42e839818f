#pragma once

#include <string>
#include <string_view>

/// Where a designer opens a sheet of the balance tables as comma-separated text.
namespace OnlineConfigLinkBuilder {

/// The spreadsheet service's address (the asset "WebAddresses"), "/spreadsheets/d/", the document's key,
/// "/export?format=csv&gid=" and the sheet's key.
std::string BuildTableLink(std::string_view tableKey, std::string_view sheetKey);

}  // namespace OnlineConfigLinkBuilder
