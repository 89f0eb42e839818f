/*
 * Runs the online config tables from start-up to applied values against a local server that plays
 * the spreadsheet service. Configure builds fresh configs and a new container, and Run settles the
 * experiments, then starts the manager and steps frames until it completes. The stored
 * preferences, the clock and the scripted answers outlive Configure, so calling the pair twice
 * acts as a second launch with the first one's cache. Tests tell the source of a value by its
 * price: 1 is the built-in default, and cached and downloaded rows carry other numbers.
 */
#include "services/online-tables/online_config_manager.h"

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/reflect/type_registry.h"
#include "platform/http/curl_http_client.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/register_config_types.h"
#include "services/online-tables/online_config_settings.h"
#include "services/online-tables/table_experiment.h"
#include "services/online-tables/table_experiment_manager.h"
#include "services/online-tables/table_save_data.h"
#include "services/online-tables/web_service.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/memory_preferences.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A balance config as the game would have one.
struct ShopOffer : OnlineConfigBase {
    // The default of 1 shows that no table row was applied.
    float Price = 1;
    static void Annotate(ShapeNotes& notes) {
        OnlineConfigBase::Annotate(notes);
        // Ties the member to the "Price" column of the sheet.
        notes.Member("Price").Add(ParseField("Price"));
    }
    BOOST_DESCRIBE_CLASS(ShopOffer, (OnlineConfigBase), (Price), (), ())
};

// Connection state that a test sets by hand between runs. Nothing here raises the change action.
struct Connection : Object, IInternetConnectionManager {
    bool IsConnected() const override { return connected; }
    Velmora::DisposableActions::DisposableAction<>& ConnectionStateChanged() override { return changed; }
    bool connected = true;
    Velmora::DisposableActions::DisposableAction<> changed;
};

struct Identity : Object, IApplicationIdentityManager {
    const std::optional<std::string>& CUID() const override { return cuid; }
    // This id is hashed to pick the experiment group, so another value may move the player out of
    // group B.
    std::optional<std::string> cuid = "abc";
};

/// What the spreadsheet service answers: dates for the check, sheets by name.
struct Service {
    std::map<std::string, std::string> dates;
    std::map<std::string, std::string> sheets;
    // One entry for each request, in order of arrival, as the action and its sheet, such as
    // "GetConfigsSource Shop".
    std::vector<std::string> actions;
    // Sent in place of a regular answer while `fails` is set.
    TestReply broken;
    bool fails = false;

    // Returns the decoded value of one query parameter, or an empty string when it is missing.
    // Percent codes are decoded and a plus sign is left as it is.
    static std::string Query(const HttpTestServer::Received& request, std::string_view name) {
        std::string target = request.target;
        const std::string key = std::string(name) + "=";
        auto at = target.find(key);
        if (at == target.npos) return {};
        auto end = target.find('&', at);
        // Without a following '&', the npos passed as the length takes the rest of the target.
        std::string value = target.substr(at + key.size(), end == target.npos ? end : end - at - key.size());
        std::string decoded;
        for (std::size_t i = 0; i < value.size(); i++)
            if (value[i] == '%' && i + 2 < value.size() + 1) {
                // For "a%3Db" the two digits "3D" are read as hexadecimal 61, which is '='.
                decoded += char(std::stoi(value.substr(i + 1, 2), nullptr, 16));
                // Skips the two digits, and the loop's own step then moves on to the next
                // character.
                i += 2;
            } else {
                decoded += value[i];
            }
        return decoded;
    }

    TestReply Answer(const HttpTestServer::Received& request) {
        const std::string action = Query(request, "action");
        // The date check names its sheets in another parameter than the download does. Recording
        // comes before the failure branch, so failed requests are listed too.
        actions.push_back(action + " " + Query(request, action == "GetConfigsSource" ? "sheetName" : "sheetNames"));
        if (fails) return broken;
        // The version must match the BalanceVersion that Configure sets. Changing one without the
        // other turns every regular answer into a 400.
        if (Query(request, "appVersion") != "BalanceVersion = 3") return {.status = 400};
        if (action == "GetAllLastUpdateDates") {
            // Joins the dates as name:date pairs with commas between them, so one sheet gives
            // "Shop:200". Without dates the body is empty.
            std::string body;
            for (const auto& [name, date] : dates)
                body.append(body.empty() ? "" : ",").append(name).append(":").append(date);
            return {.body = body};
        }
        auto sheet = sheets.find(Query(request, "sheetName"));
        return sheet == sheets.end() ? TestReply{.status = 404} : TestReply{.body = sheet->second};
    }
};

/// A cached table of one row.
TableData Row(std::string id, std::string price) {
    // The id is used twice, as the row's own id and as the cell of its ID column.
    return TableData{id, {TableColumnData{"ID", {id}}, TableColumnData{"Price", {std::move(price)}}}};
}

class OnlineConfigManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterConfigTypes();
        TypeRegistry::Add<ShopOffer>("Test.ShopOffer");
        // The device owns the store and the fixture keeps a plain pointer, through which tests
        // seed and inspect it across runs. The clock below works the same way.
        Device::Install(std::unique_ptr<IPreferences>(preferences = new MemoryPreferences));
        Device::Install(std::make_unique<CurlHttpClient>());
        Clock::Install(std::unique_ptr<DeviceClock>(clock = new ManualClock));
        // The handler looks at `service` when a request arrives, so tests can change the answers
        // between runs without registering again.
        server.Respond("/exec", [this](const HttpTestServer::Received& request) { return service.Answer(request); });
    }
    void TearDown() override {
        server.Release();
        Device::Uninstall();
        EngineTest::TearDown();
    }

    /// The configs of one run: a fresh start of the game, with what the store kept from earlier runs.
    void Configure(const std::vector<Experiment>& experiments = {}) {
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto table = std::make_unique<TableConfig>();
        table->AppName = "Fare loop";
        table->BalanceVersion = 3;
        table->WebServiceURL = server.Url("/exec");
        auto sheet = std::make_unique<SheetConfig>();
        // The links between configs are plain pointers. They stay valid because the collection
        // takes over the owning pointers and the objects do not move.
        sheet->TableConfig = table.get();
        sheet->SheetName = "Shop";
        // The built-in version. Server dates are compared with it as long as the store holds no
        // later one.
        sheet->LastUpdateDate = "100";
        auto offer = std::make_unique<ShopOffer>();
        offer->OnlineConfigSheet = sheet.get();
        offer->OnlineConfigId = "offer";
        auto other = std::make_unique<ShopOffer>();
        other->OnlineConfigSheet = sheet.get();
        other->OnlineConfigId = "other";
        auto tableExperiment = std::make_unique<TableExperiment>();
        tableExperiment->Experiments = experiments;
        auto settings = std::make_unique<OnlineConfigSettings>();
        settings->OnlineConfigs = {offer.get(), other.get()};
        // The plain pointers must be taken before the moves below, which leave the locals null.
        // Each call redirects them to the new objects.
        this->sheet = sheet.get();
        this->offer = offer.get();
        this->other = other.get();
        this->settings = settings.get();
        collection->Configs.push_back(std::move(table));
        collection->Configs.push_back(std::move(sheet));
        collection->Configs.push_back(std::move(offer));
        collection->Configs.push_back(std::move(other));
        collection->Configs.push_back(std::move(tableExperiment));
        collection->Configs.push_back(std::move(settings));
        // A new provider and container give the next Run a manager without memory of the last one,
        // so what carries over comes from the store.
        provider = std::make_unique<Velmora::Configs::ConfigProvider>();
        provider->Index(collection);
        container = std::make_unique<Container>();
        container->BindExisting(*provider);
        // Bound by interface, as the services ask for the interface and not for the test's type.
        container->BindExisting(connection, As::Interfaces);
        container->BindExisting(identity, As::Interfaces);
        container->Bind<WebService>();
        container->Bind<TableExperimentManager>();
        container->Bind<OnlineConfigManager>();
    }

    /// Runs the tables' start-up from request to applied configuration, with real time between frames.
    void Run() {
        auto& experiments = container->Resolve<TableExperimentManager>();
        // The player's group is settled before the manager starts, because it decides which
        // suffixed sheet to fetch.
        Await(experiments.Initialize());
        manager = &container->Resolve<OnlineConfigManager>();
        // The listener goes on the new manager, but the counter belongs to the fixture, so two
        // runs in one test add up to 2.
        manager->OnlineConfigsLoadedAction().Add([this] { loaded++; });
        auto start = manager->Initialize();
        for (int frame = 0; frame < 20'000 && !start.IsCompleted(); frame++) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failure here leaves Run but not the calling test, whose own checks still follow.
        ASSERT_TRUE(start.IsCompleted());
        start.Result();
        EXPECT_TRUE(manager->IsComplete());
    }

    // An active experiment with two groups of equal weight. Group A has no suffix and keeps the
    // main sheet, while group B reads the sheet name with "_b" added, so "Shop" becomes "Shop_b".
    static Experiment Split(std::string name, std::string sheet, float percent) {
        Experiment experiment;
        experiment.ExperimentName = std::move(name);
        experiment.IsActive = true;
        experiment.AudiencePercent = percent;
        experiment.TargetSheets = {std::move(sheet)};
        TableExperimentGroup a, b;
        a.GroupName = "A";
        a.GroupWeight = 50;
        b.GroupName = "B";
        b.GroupWeight = 50;
        b.TableSuffix = "_b";
        experiment.Groups = {a, b};
        return experiment;
    }

    HttpTestServer server;
    Service service;
    MemoryPreferences* preferences = nullptr;
    ManualClock* clock = nullptr;
    Connection connection;
    Identity identity;
    std::unique_ptr<Velmora::Configs::ConfigProvider> provider;
    // Declared after the provider, connection and identity it refers to, so it is destroyed before
    // them.
    std::unique_ptr<Container> container;
    OnlineConfigManager* manager = nullptr;
    SheetConfig* sheet = nullptr;
    ShopOffer* offer = nullptr;
    ShopOffer* other = nullptr;
    OnlineConfigSettings* settings = nullptr;
    int loaded = 0;
};

TEST_F(OnlineConfigManagerTest, ANewerSheetIsDownloadedCachedAndApplied) {
    service.dates = {{"Shop", "200"}};
    // The sheet has CRLF line ends and a trailing comma on each line. The quotes keep "2,5" in one
    // cell, and its decimal comma is read as 2.5.
    service.sheets = {{"Shop", "ID,Price,\r\noffer,\"2,5\",\r\nother,4,\r\n"}};
    Configure();
    Run();
    EXPECT_FLOAT_EQ(offer->Price, 2.5f);
    EXPECT_FLOAT_EQ(other->Price, 4);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(service.actions, (std::vector<std::string>{"GetAllLastUpdateDates Shop", "GetConfigsSource Shop"}));
    // The server's date is stored with the table, so a later check compares against 200 and not
    // the built-in 100.
    EXPECT_EQ(preferences->GetString("table_update_Shop"), "200");
    // A time other than 0 marks a finished check and lets the next start skip asking.
    EXPECT_NE(preferences->GetString("LastCheckTimestamp", "0"), "0");
    EXPECT_THAT(preferences->GetString("table_data_Shop"), HasSubstr("\"ConfigId\":\"offer\""));

    // The next start within a day asks nothing and applies the cache.
    service.actions.clear();
    clock->Advance(TimeSpan::FromHours(10));
    // The new offers start at price 1 again, so the 2.5 below can come only from the cache.
    Configure();
    Run();
    EXPECT_FLOAT_EQ(offer->Price, 2.5f);
    EXPECT_THAT(service.actions, IsEmpty());
}

TEST_F(OnlineConfigManagerTest, SheetsThatAreNotNewerComeFromTheCache) {
    // Against the built-in 100, an equal date and an older one keep the cached price 7. "soon" is
    // not a number and counts as newer, so the sheet is fetched and gives 3.
    for (auto [date, downloads] : {std::pair{"100", false}, {"99", false}, {"soon", true}}) {
        SCOPED_TRACE(date);
        // Drops the previous round's check time and table date, which would otherwise keep this
        // round from asking or change what it compares with.
        preferences->values.clear();
        TableSaveDataPresent::SaveTableData("Shop", "", {Row("offer", "7")});
        service.actions.clear();
        service.dates = {{"Shop", date}};
        service.sheets = {{"Shop", "ID,Price\noffer,3"}};
        Configure();
        Run();
        EXPECT_FLOAT_EQ(offer->Price, downloads ? 3.f : 7.f);
        // One request is the date check alone, and two are the check and the download.
        EXPECT_EQ(service.actions.size(), downloads ? 2u : 1u);
    }
}

TEST_F(OnlineConfigManagerTest, FailingSlowAndMalformedAnswersFallBackToTheCache) {
    for (const TestReply& broken : {TestReply{.status = 500}, TestReply{.fault = TestReply::Fault::CloseBeforeAnswer},
                                    TestReply{.fault = TestReply::Fault::MalformedStatus}, TestReply{.hold = true}}) {
        preferences->values.clear();
        TableSaveDataPresent::SaveTableData("Shop", "", {Row("offer", "7")});
        service.fails = true;
        service.broken = broken;
        Configure();
        // Ends the held reply after half a second. It must be set between Configure, which makes a
        // new container, and Run, which sends the requests.
        container->Resolve<WebService>().TimeoutSeconds = 0.5f;
        Run();
        EXPECT_FLOAT_EQ(offer->Price, 7);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(preferences->GetString("LastCheckTimestamp", "0"), "0") << "the next start checks again";
        EXPECT_TRUE(log.Contains("update check failed"));
        // The counter outlives Configure, so it is cleared for the next round.
        loaded = 0;
    }
    // A sheet that cannot be parsed fails alone, and its objects keep the cached values.
    preferences->values.clear();
    TableSaveDataPresent::SaveTableData("Shop", "", {Row("offer", "7")});
    service.fails = false;
    service.dates = {{"Shop", "300"}};
    // The row has three cells under a header of two, which makes the sheet unreadable. The newer
    // date 300 is what gets it downloaded at all.
    service.sheets = {{"Shop", "ID,Price\noffer,3,surplus"}};
    Configure();
    Run();
    EXPECT_FLOAT_EQ(offer->Price, 7);
    EXPECT_TRUE(log.Contains("Sheet failed: Shop"));
}

TEST_F(OnlineConfigManagerTest, WithoutConnectionOrWhenSwitchedOffNothingIsAsked) {
    TableSaveDataPresent::SaveTableData("Shop", "", {Row("offer", "7")});
    connection.connected = false;
    Configure();
    Run();
    EXPECT_FLOAT_EQ(offer->Price, 7);
    EXPECT_TRUE(log.Contains("No internet connection"));

    connection.connected = true;
    Configure();
    settings->UpdateFromRemote = false;
    Run();
    // With remote updates off not even the cached 7 is applied, so the price stays at its default.
    // The loaded action is still raised, which brings the count to 2.
    EXPECT_FLOAT_EQ(offer->Price, 1);
    EXPECT_EQ(loaded, 2);
    EXPECT_THAT(service.actions, IsEmpty());
}

TEST_F(OnlineConfigManagerTest, AnExperimentGroupGetsItsSuffixedSheetEvenWhenTheMainOneIsCached) {
    // The main sheet is cached and current; the player's group has never had its own table.
    TableSaveDataPresent::SaveTableData("Shop", "", {Row("offer", "7"), Row("other", "8")});
    // Equal to the built-in date, so the main sheet is not fetched again.
    service.dates = {{"Shop", "100"}};
    service.sheets = {{"Shop_b", "ID,Price\noffer,5"}};
    // The hash of "abc" followed by "exp" picks the second group.
    Configure({Split("exp", "Shop", 100)});
    Run();
    EXPECT_EQ(preferences->GetString("user_group_exp"), "B");
    EXPECT_EQ(service.actions.back(), "GetConfigsSource Shop_b");
    EXPECT_FLOAT_EQ(offer->Price, 5);
    // Rows the suffixed sheet lacks come from the main one.
    EXPECT_FLOAT_EQ(other->Price, 8);
    EXPECT_THAT(preferences->GetString("table_data_Shop_b"), HasSubstr("offer"));

    // Later starts take the group's table from the cache.
    service.actions.clear();
    // The group is worked out in a new manager but over the same store, where "user_group_exp"
    // already holds B.
    Configure({Split("exp", "Shop", 100)});
    Run();
    EXPECT_FLOAT_EQ(offer->Price, 5);
    EXPECT_THAT(service.actions, IsEmpty());
}

TEST_F(OnlineConfigManagerTest, CheckingOneSheetComparesVersionsAsNumbers) {
    service.dates = {};
    Configure();
    manager = &container->Resolve<OnlineConfigManager>();
    // Takes the place of the fixture's handler. The check of a single sheet is answered with the
    // bare date, without a name before it. The number is far beyond 32 bits, so it must be read in
    // a wider type.
    server.Respond("/exec", [](const HttpTestServer::Received&) { return TestReply{.body = "637000000000000000"}; });
    // The manager is resolved but not initialized, as a single check does not need the start-up.
    // Passing true asks the server even though a date may be known.
    auto check = manager->CheckSheet(sheet, true);
    for (int frame = 0; frame < 20'000 && !check.IsCompleted(); frame++) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(check.Result());
    EXPECT_EQ(sheet->LastUpdateDate, "637000000000000000");
    EXPECT_EQ(preferences->GetString("table_update_Shop"), "637000000000000000");
    // A stored date answers without asking.
    EXPECT_FALSE(Await(manager->CheckSheet(sheet, false)));
}

TEST(OnlineTableVersions, LargerNumbersAreNewerAndTextAlwaysIs) {
    struct Case {
        const char* current;
        const char* received;
        bool newer;
    };
    // An empty current version is older than any number, so "1" replaces it, while an empty
    // received one replaces nothing. Other text on either side counts as newer, which leads to a
    // download rather than a stale table.
    const std::vector<Case> cases = {{"100", "200", true}, {"200", "100", false}, {"100", "100", false},
                                     {"", "1", true},      {"1", "", false},      {"abc", "1", true},
                                     {"1", "x", true}};
    for (auto [current, received, newer] : cases)
        EXPECT_EQ(OnlineConfigManager::Newer(current, received), newer) << current << " " << received;
}

}  // namespace
