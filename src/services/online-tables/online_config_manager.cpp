#include "services/online-tables/online_config_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/clock.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/io_exception.h"
#include "engine/device/preferences.h"
#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_provider.h"
#include "services/configs/extended_json_converter.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/online_config_settings.h"
#include "services/online-tables/table_experiment.h"
#include "services/online-tables/table_experiment_manager.h"
#include "services/online-tables/table_save_data.h"
#include "services/online-tables/web_service.h"

namespace {

std::optional<std::int64_t> ToInt64(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t NowMs() {
    return (Clock::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerMillisecond;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

OnlineConfigManager::OnlineConfigManager() = default;
OnlineConfigManager::~OnlineConfigManager() = default;

void OnlineConfigManager::Inject(Injector& inject) {
    inject(_container, _configProvider, _webService, _converters);
    inject.Optional(_identity);
    inject.Optional(_connection);
    inject.Optional(_experiments);
}

void OnlineConfigManager::ManualInit(Velmora::Configs::IConfigProvider* configProvider, WebService* webService) {
    _configProvider = configProvider;
    _webService = webService;
}

std::vector<TableColumns> OnlineConfigManager::ParseConfig(const std::string& text, int firstRowNumber) {
    return CsvReader::ParseRecords(text, firstRowNumber);
}

bool OnlineConfigManager::Newer(const std::string& current, const std::string& received) {
    if (received.empty()) return false;
    if (current.empty()) return true;
    auto currentNumber = ToInt64(current);
    auto receivedNumber = ToInt64(received);
    if (!currentNumber || !receivedNumber) return true;
    return *currentNumber < *receivedNumber;
}

std::string OnlineConfigManager::Address(const SheetConfig& sheet, std::string_view action,
                                         std::string_view query) const {
    const TableConfig* table = sheet.TableConfig;
    if (!table) throw NullReferenceException("the sheet " + sheet.SheetName + " names no table");
    // The values go into the address encoded: the version text has blanks, and a sheet name must not change what
    // the address asks for.
    return table->WebServiceURL + "?appName=" + PercentEncode(table->AppName) + "&action=" + std::string(action) +
           "&appVersion=" + PercentEncode("BalanceVersion = " + std::to_string(table->BalanceVersion)) +
           std::string(query);
}

Task<> OnlineConfigManager::Initialize() {
    _jsonConverters = std::make_unique<Velmora::Configs::JsonConverters>(_converters);
    _json = _jsonConverters->Options();

    _onlineConfigSettings = &_configProvider->Get<OnlineConfigSettings>();
    if (_onlineConfigSettings->UpdateFromRemote) {
        Objects ordered = _onlineConfigSettings->OnlineConfigs;
        std::erase(ordered, nullptr);
        std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
        for (OnlineConfigBase* config : ordered) {
            if (!config->OnlineConfigSheet) continue;
            auto entry = std::ranges::find(_sheets, config->OnlineConfigSheet, &decltype(_sheets)::value_type::first);
            if (entry == _sheets.end()) entry = _sheets.insert(_sheets.end(), {config->OnlineConfigSheet, {}});
            entry->second.push_back(config);
        }

        CacheLoad();

        try {
            if (!_connection || !_connection->IsConnected())
                throw IOException("Cannot perform network request: No internet connection.");
            _sheetsToUpdate = co_await CheckAllSheets();
        } catch (const std::exception& error) {
            Log::Warning("update check failed: {}. Using cached data only.", error.what());
            _hasError = true;
            _sheetsToUpdate.clear();
        }

        std::vector<std::pair<SheetConfig*, Objects>> priority, normal;
        for (const auto& entry : _sheets) (entry.first->AwateLoadSheet ? priority : normal).push_back(entry);

        for (const auto& [sheet, objects] : priority) {
            try {
                co_await LoadSheet(sheet, objects);
                Log::Info("priority sheet loaded: {}", sheet->SheetName);
            } catch (const std::exception& error) {
                Log::Warning("sheet failed: {} - {}", sheet->SheetName, error.what());
                _hasError = true;
                ApplyCachedData(sheet->SheetName, objects);
            }
        }

        if (!normal.empty()) {
            std::vector<AnyTask> loads;
            for (const auto& [sheet, objects] : normal) loads.push_back(LoadSheetSafely(sheet, objects));
            try {
                co_await WhenAll(loads);
                Log::Info("All {} normal sheets loaded ", normal.size());
            } catch (const std::exception& error) {
                Log::Error("Normal sheets load failed: {}", error.what());
            }
        }

        if (_experiments) _experiments->CheckExperiments();
    }
    _onlineConfigsLoaded();
    _isComplete = true;
}

Task<std::set<SheetConfig*>> OnlineConfigManager::CheckAllSheets() {
    std::set<SheetConfig*> result;
    for (const auto& [sheet, objects] : _sheets)
        if (sheet->ForceUpdate) result.insert(sheet);

    const std::string last = Device::Preferences().GetString(LAST_CHECK_KEY, "0");
    if (last != "0") {
        auto lastMs = ToInt64(last);
        if (!lastMs) throw FormatException("'" + last + "' is not a time of the last check");
        if (NowMs() - *lastMs < ONE_DAY_MS) co_return result;
    }
    if (_sheets.empty()) throw InvalidOperationException("there is no sheet to check");

    std::string names;
    for (const auto& [sheet, objects] : _sheets) names += (names.empty() ? "" : ",") + sheet->SheetName;
    const std::string reply = co_await _webService->Get(
        Address(*_sheets.front().first, "GetAllLastUpdateDates", "&sheetNames=" + PercentEncode(names)), 1);

    std::map<std::string, std::string> dates;
    try {
        if (!reply.empty())
            for (std::string_view piece : Split(reply, ',')) {
                auto parts = Split(piece, ':');
                if (parts.size() >= 2) dates[Trim(parts[0])] = Trim(parts[1]);
            }
    } catch (const std::exception& error) {
        Log::Error("Failed to parse last update dates: {}", error.what());
    }

    for (const auto& [sheet, objects] : _sheets) {
        auto date = dates.find(sheet->SheetName);
        if (date == dates.end()) {
            Log::Warning("No update date for {}, will update", sheet->SheetName);
            result.insert(sheet);
        } else if (sheet->ForceUpdate || Newer(sheet->LastUpdateDate, date->second)) {
            sheet->LastUpdateDate = date->second;
            TableSaveDataPresent::SaveLastUpdate(sheet->SheetName, date->second);
            result.insert(sheet);
            Log::Info("Table {} needs update", sheet->SheetName);
        }
    }
    Log::Info("{} tables need update", result.size());
    Device::Preferences().SetString(LAST_CHECK_KEY, std::to_string(NowMs()));
    Device::Preferences().Save();
    co_return result;
}

Task<bool> OnlineConfigManager::CheckSheet(SheetConfig* sheet, bool force) {
    const std::string stored = TableSaveDataPresent::LoadLastUpdate(sheet->SheetName);
    if (!force && !stored.empty()) {
        sheet->LastUpdateDate = stored;
        co_return false;
    }
    const std::string reply = co_await _webService->Get(
        Address(*sheet, "GetLastUpdateDate",
                "&sheetName=" + PercentEncode(sheet->SheetName) +
                    "&lastUpdateDate=" + PercentEncode(force ? std::string("0") : sheet->LastUpdateDate)),
        1);
    // The version is a number, not a calendar date: it is only compared as one.
    const bool needsUpdate = sheet->ForceUpdate || Newer(sheet->LastUpdateDate, reply);
    if (!needsUpdate) co_return false;
    sheet->LastUpdateDate = reply;
    TableSaveDataPresent::SaveLastUpdate(sheet->SheetName, reply);
    co_return true;
}

Task<> OnlineConfigManager::LoadSheetSafely(SheetConfig* sheet, Objects objects) {
    try {
        co_await LoadSheet(sheet, objects);
        Log::Info("Sheet loaded: {}", sheet->SheetName);
    } catch (const std::exception& error) {
        Log::Warning("Sheet failed: {} - {}", sheet->SheetName, error.what());
        _hasError = true;
        ApplyCachedData(sheet->SheetName, objects);
    }
}

Task<> OnlineConfigManager::LoadSheet(SheetConfig* sheet, Objects objects) {
    const std::string& name = sheet->SheetName;
    const bool needsUpdate = _sheetsToUpdate.contains(sheet);
    const std::string suffix = PlayerSuffix(name);
    LoadExperimentTablesFromCache(name);
    auto cached = _experimentTablesCache.find(name);
    const bool suffixCached = cached != _experimentTablesCache.end() && cached->second.contains(suffix);
    // A player's experiment table is fetched when it has none yet, even though the main table is cached.
    const bool needUpdateExperiment = !suffix.empty() && (needsUpdate || !suffixCached);

    std::vector<Table> main;
    if (!needsUpdate) {
        if (!needUpdateExperiment) {
            LoadFromCache(sheet, objects);
            co_return;
        }
        main = Rebuild(TableSaveDataPresent::LoadTableData(name, ""));
    } else {
        main = co_await DownloadTables(sheet, "");
        CacheSave(name, "", main);
    }
    if (needUpdateExperiment) co_await DownloadExperimentTables(sheet, suffix);
    ApplyData(name, objects, main);
}

Task<std::vector<Table>> OnlineConfigManager::DownloadTables(SheetConfig* sheet, std::string suffix) {
    const std::string text = co_await _webService->Get(
        Address(*sheet, "GetConfigsSource", "&sheetName=" + PercentEncode(sheet->SheetName + suffix)), 5);
    std::vector<Table> tables;
    for (auto& record : ParseConfig(text, sheet->FirstRowNumber)) tables.emplace_back(_container, record, &_json);
    co_return tables;
}

std::vector<const Experiment*> OnlineConfigManager::SuffixedExperiments(const std::string& sheetName) const {
    std::vector<const Experiment*> found;
    auto* table = _configProvider->TryGet<TableExperiment>();
    if (!table) throw KeyNotFoundException("there is no single TableExperiment config");
    for (const auto& experiment : table->Experiments) {
        if (!experiment.IsActive ||
            std::ranges::find(experiment.TargetSheets, sheetName) == experiment.TargetSheets.end())
            continue;
        if (std::ranges::any_of(experiment.Groups, [](const auto& group) { return !group.TableSuffix.empty(); }))
            found.push_back(&experiment);
    }
    return found;
}

Task<> OnlineConfigManager::DownloadExperimentTables(SheetConfig* sheet, std::string suffix) {
    const std::string name = sheet->SheetName;
    for (std::size_t i = 0; i < SuffixedExperiments(name).size(); i++) {
        if (suffix.empty()) co_return;
        try {
            std::vector<Table> tables = co_await DownloadTables(sheet, suffix);
            if (tables.empty()) {
                Log::Warning("Experiment table {}{} is empty", name, suffix);
                co_return;
            }
            CacheSave(name, suffix, tables);
            _experimentTablesCache[name][suffix] = std::move(tables);
            Log::Info("Loaded experiment table {}{}", name, suffix);
        } catch (const std::exception& error) {
            Log::Error("Failed to load experiment table {}{}: {}", name, suffix, error.what());
        }
    }
}

std::string OnlineConfigManager::PlayerSuffix(const std::string& sheetName) {
    if (auto known = _userTableMapping.find(sheetName); known != _userTableMapping.end()) return known->second;
    std::string suffix;
    try {
        auto experiments = SuffixedExperiments(sheetName);
        if (!experiments.empty() && _experiments) {
            const Experiment& experiment = *experiments.front();
            const std::optional<std::string> cuid = _identity ? _identity->CUID() : std::nullopt;
            const std::string group =
                _experiments->GetUserGroup(experiment.ExperimentName, cuid ? &*cuid : nullptr, !_hasError);
            for (const auto& each : experiment.Groups)
                if (each.GroupName == group) {
                    suffix = each.TableSuffix;
                    break;
                }
            if (!suffix.empty()) Log::Info("User assigned to {} for sheet {}", suffix, sheetName);
        }
    } catch (const std::exception& error) {
        Log::Error("Error in GetUserTableSuffix for {}: {}", sheetName, error.what());
        suffix.clear();
    }
    _userTableMapping[sheetName] = suffix;
    return suffix;
}

const Table* OnlineConfigManager::TableFor(const std::string& sheetName, const std::string& configId,
                                           const std::vector<Table>& main) {
    const std::string suffix = PlayerSuffix(sheetName);
    if (!suffix.empty())
        if (auto sheet = _experimentTablesCache.find(sheetName); sheet != _experimentTablesCache.end())
            if (auto tables = sheet->second.find(suffix); tables != sheet->second.end()) {
                for (const Table& table : tables->second)
                    if (table.ID() == configId) return &table;
            }
    for (const Table& table : main)
        if (table.ID() == configId) return &table;
    return nullptr;
}

void OnlineConfigManager::ApplyData(const std::string& sheetName, const Objects& objects,
                                    const std::vector<Table>& main) {
    for (OnlineConfigBase* object : objects) {
        const Table* table = TableFor(sheetName, object->OnlineConfigId, main);
        if (!table) continue;
        try {
            const_cast<Table*>(table)->WriteRecord(*object);
            Log::Info("Applied data to {}", sheetName);
        } catch (const std::exception& error) {
            Log::Error("Failed to apply data to {}: {}", sheetName, error.what());
        }
    }
}

void OnlineConfigManager::LoadFromCache(SheetConfig* sheet, const Objects& objects) {
    try {
        std::vector<Table> main = Rebuild(TableSaveDataPresent::LoadTableData(sheet->SheetName, ""));
        ApplyData(sheet->SheetName, objects, main);
        Log::Info("Loaded table {} from cache", sheet->SheetName);
    } catch (const std::exception& error) {
        Log::Error("Failed to load table from cache: {}", error.what());
    }
}

void OnlineConfigManager::ApplyCachedData(const std::string& sheetName, const Objects& objects) {
    auto sheet = _experimentTablesCache.find(sheetName);
    if (sheet == _experimentTablesCache.end()) return;
    try {
        for (OnlineConfigBase* object : objects) {
            auto tables = sheet->second.find(PlayerSuffix(sheetName));
            if (tables == sheet->second.end()) tables = sheet->second.find("");
            if (tables == sheet->second.end()) continue;
            for (Table& table : tables->second)
                if (table.ID() == object->OnlineConfigId) {
                    table.WriteRecord(*object);
                    Log::Info("Applied cached data to {}", object->OnlineConfigId);
                    break;
                }
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to apply cached data for sheet {}: {}", sheetName, error.what());
    }
}

void OnlineConfigManager::CacheLoad() {
    for (const auto& [sheet, objects] : _sheets) {
        const std::string& name = sheet->SheetName;
        try {
            auto main = TableSaveDataPresent::LoadTableData(name, "");
            if (!main.empty()) {
                _experimentTablesCache[name][""] = Rebuild(main);
                Log::Info("Loaded cached main table: {}", name);
            }
            for (const Experiment* experiment : SuffixedExperiments(name))
                for (const auto& group : experiment->Groups) {
                    if (group.TableSuffix.empty()) continue;
                    auto tables = TableSaveDataPresent::LoadTableData(name, group.TableSuffix);
                    if (tables.empty()) continue;
                    _experimentTablesCache[name][group.TableSuffix] = Rebuild(tables);
                    Log::Info("Loaded cached experiment table: {}{}", name, group.TableSuffix);
                }
        } catch (const std::exception& error) {
            Log::Error("Failed to load cached data for {}: {}", name, error.what());
        }
    }
}

void OnlineConfigManager::LoadExperimentTablesFromCache(const std::string& sheetName) {
    for (const Experiment* experiment : SuffixedExperiments(sheetName))
        for (const auto& group : experiment->Groups) {
            if (group.TableSuffix.empty()) continue;
            try {
                auto tables = TableSaveDataPresent::LoadTableData(sheetName, group.TableSuffix);
                if (tables.empty()) continue;
                _experimentTablesCache[sheetName][group.TableSuffix] = Rebuild(tables);
                Log::Info("Loaded experiment table {}{} from cache", sheetName, group.TableSuffix);
            } catch (const std::exception& error) {
                Log::Error("Failed to load experiment table from cache: {}", error.what());
            }
        }
}

std::vector<Table> OnlineConfigManager::Rebuild(const std::vector<TableData>& tables) const {
    std::vector<Table> rebuilt;
    for (const auto& data : tables) {
        TableColumns record;
        for (const auto& column : data.Columns) record.Add(column.ColumnName, column.Values);
        rebuilt.emplace_back(_container, std::move(record), &_json);
    }
    return rebuilt;
}

void OnlineConfigManager::CacheSave(const std::string& sheetName, const std::string& suffix,
                                    const std::vector<Table>& tables) {
    try {
        std::vector<TableData> data;
        for (const Table& table : tables) {
            TableData entry{table.ID(), {}};
            for (const auto& [name, values] : table.GetTableData().Columns()) entry.Columns.push_back({name, values});
            data.push_back(std::move(entry));
        }
        TableSaveDataPresent::SaveTableData(sheetName, suffix, data);
    } catch (const std::exception& error) {
        Log::Error("Failed to save table data: {}", error.what());
    }
}
