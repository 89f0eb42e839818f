#pragma once

#include <string>

#include "services/configs/config.h"

/// The spreadsheet behind a set of sheets, and where its web service answers.
class TableConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    /// Sent as the application's name.
    std::string AppName;
    int BalanceVersion = 0;
    /// The whole address, query excluded.
    std::string WebServiceURL;
    /// The document's key; not sent.
    std::string Key;

    BOOST_DESCRIBE_CLASS(TableConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (AppName, BalanceVersion, WebServiceURL, Key), (), ())
};

/// One sheet of the spreadsheet: its name at the service (and of its cache entries) and the version the authored data
/// matches, a decimal integer as text where larger is newer.
class SheetConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    class TableConfig* TableConfig = nullptr;
    std::string SheetName;
    std::string LastUpdateDate;
    /// Downloaded at every start.
    bool ForceUpdate = false;
    /// 0-based row of the header in the downloaded text.
    int FirstRowNumber = 0;
    /// Loaded before the others, one at a time.
    bool AwateLoadSheet = false;

    BOOST_DESCRIBE_CLASS(SheetConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (TableConfig, SheetName, LastUpdateDate, ForceUpdate, FirstRowNumber, AwateLoadSheet), (), ())
};
