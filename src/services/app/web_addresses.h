#pragma once

#include <string>
#include <vector>

#include "engine/reflect/describe.h"

/// The web addresses the start-up services ask, as the asset "WebAddresses" lists them. Whole addresses are settings,
/// so that `platform.json` can send each elsewhere, or nowhere.
struct WebAddresses {
    static constexpr const char* AssetPath = "WebAddresses";

    /// Small requests whose success says the device is online.
    std::vector<std::string> ConnectivityProbes;
    /// A secure site that answers with a standard "Date" header.
    std::string TimeUrl;
    /// The spreadsheet service whose sheets a table's link points at.
    std::string SpreadsheetServiceUrl;

    /// None when the asset is missing or unreadable, which is logged.
    static WebAddresses Load();
};
BOOST_DESCRIBE_STRUCT(WebAddresses, (), (ConnectivityProbes, TimeUrl, SpreadsheetServiceUrl))
