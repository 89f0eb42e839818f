#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/json/json_options.h"
#include "services/online-tables/table.h"

class Container;
class IApplicationIdentityManager;
class IInternetConnectionManager;
class ITableExperimentManager;
class OnlineConfigBase;
class OnlineConfigSettings;
class SheetConfig;
class WebService;
struct Experiment;
struct TableData;

namespace Velmora::Configs {
class ExtendedJsonConverter;
class IConfigProvider;
class JsonConverters;
}  // namespace Velmora::Configs

class IOnlineConfigManager {
public:
    virtual ~IOnlineConfigManager() = default;
    /// Once, when start-up is through with the tables, also when they are switched off.
    virtual Event<>& OnlineConfigsLoadedAction() = 0;
    virtual bool IsComplete() const = 0;
    /// How JSON cells are read: through the bound converters.
    virtual const JsonOptions& JsonSerializerSettings() const = 0;
};

/// Fills configs from the online balance sheets at start-up: the sheets cached by an earlier run first, then, at most
/// once a day, those the web service says have changed, downloaded and cached again. A player in an experiment group
/// with a table suffix gets the rows of the suffixed sheet where it has them. Every failure is logged and falls back
/// to the cache, so the game always starts.
class OnlineConfigManager final : public Object, public IOnlineConfigManager, public IInitializableAsync {
public:
    static constexpr std::string_view LAST_CHECK_KEY = "LastCheckTimestamp";
    static constexpr std::int64_t ONE_DAY_MS = 86'400'000;

    OnlineConfigManager();
    ~OnlineConfigManager() override;

    void Inject(Injector& inject) override;
    void ManualInit(Velmora::Configs::IConfigProvider* configProvider, WebService* webService);
    Task<> Initialize() override;

    Event<>& OnlineConfigsLoadedAction() override { return _onlineConfigsLoaded; }
    bool IsComplete() const override { return _isComplete; }
    const JsonOptions& JsonSerializerSettings() const override { return _json; }

    /// Whether one sheet has a newer version at the service; a stored date answers without a request unless forced.
    Task<bool> CheckSheet(SheetConfig* sheet, bool force);

    /// The records of a downloaded sheet below its header row.
    static std::vector<TableColumns> ParseConfig(const std::string& text, int firstRowNumber);
    /// Whether `received` is a newer version than `current`; text that is not a number counts as newer.
    static bool Newer(const std::string& current, const std::string& received);

private:
    using Objects = std::vector<OnlineConfigBase*>;

    Task<std::set<SheetConfig*>> CheckAllSheets();
    Task<> LoadSheet(SheetConfig* sheet, Objects objects);
    Task<> LoadSheetSafely(SheetConfig* sheet, Objects objects);
    Task<std::vector<Table>> DownloadTables(SheetConfig* sheet, std::string suffix);
    Task<> DownloadExperimentTables(SheetConfig* sheet, std::string suffix);
    std::string PlayerSuffix(const std::string& sheetName);
    std::vector<const Experiment*> SuffixedExperiments(const std::string& sheetName) const;
    const Table* TableFor(const std::string& sheetName, const std::string& configId, const std::vector<Table>& main);
    void ApplyData(const std::string& sheetName, const Objects& objects, const std::vector<Table>& main);
    void LoadFromCache(SheetConfig* sheet, const Objects& objects);
    void ApplyCachedData(const std::string& sheetName, const Objects& objects);
    void CacheLoad();
    void LoadExperimentTablesFromCache(const std::string& sheetName);
    std::vector<Table> Rebuild(const std::vector<TableData>& tables) const;
    void CacheSave(const std::string& sheetName, const std::string& suffix, const std::vector<Table>& tables);
    std::string Address(const SheetConfig& sheet, std::string_view action, std::string_view query) const;

    Container* _container = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    WebService* _webService = nullptr;
    std::vector<Velmora::Configs::ExtendedJsonConverter*> _converters;
    IApplicationIdentityManager* _identity = nullptr;
    IInternetConnectionManager* _connection = nullptr;
    ITableExperimentManager* _experiments = nullptr;

    std::unique_ptr<Velmora::Configs::JsonConverters> _jsonConverters;
    JsonOptions _json;
    std::vector<std::pair<SheetConfig*, Objects>> _sheets;
    std::map<std::string, std::map<std::string, std::vector<Table>>> _experimentTablesCache;
    std::map<std::string, std::string> _userTableMapping;
    std::set<SheetConfig*> _sheetsToUpdate;
    OnlineConfigSettings* _onlineConfigSettings = nullptr;
    bool _hasError = false;
    bool _isComplete = false;
    Event<> _onlineConfigsLoaded;
};
