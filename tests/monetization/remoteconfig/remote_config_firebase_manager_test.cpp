/*
 * Runs the remote config manager against an SDK that the test scripts, and checks what its getters
 * answer, what it logs and whether start-up survives a failing step. The scripted SDK passes
 * values on to a local one and overrides just the outcomes a test cares about. The fixture turns a
 * JSON object of server values into platform settings, installs the SDK and then lets Start run
 * Initialize, after which getters, log and counters are read. SDK and log are shared beyond one
 * manager, so tests that build several managers install a new SDK or application first.
 */
#include "monetization/remoteconfig/remote_config_firebase_manager.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/inject/container.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "platform/remoteconfig/remote_config_sdk.h"
#include "support/crash_report_journal.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using Game::RemoteConfig::RemoteConfigFirebaseManager;

namespace {

/// An SDK whose answers the test sets: the local one, but with its dependency check, fetch outcome and token chosen.
class ScriptedSdk final : public IRemoteConfigSdk {
public:
    // The status is copied when the call is made, and the answer arrives a frame later.
    Task<RemoteConfigDependencyStatus> CheckAndFixDependenciesAsync() override { return Answer(status); }
    Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) override {
        return local.SetDefaultsAsync(std::move(defaults));
    }
    // This is a plain function, not a coroutine, so with fetchThrows set the exception leaves the
    // call itself and no task is ever returned. The cache time is noted first, so it is known even
    // then.
    Task<> FetchAsync(TimeSpan cacheExpiration) override {
        fetchedWith = cacheExpiration;
        if (fetchThrows) throw InvalidOperationException("the network stack broke");
        return local.FetchAsync(cacheExpiration);
    }
    // A scripted info changes only the reported outcome. The local fetch still runs and its values
    // stay readable.
    RemoteConfigFetchInfo Info() const override { return info ? *info : local.Info(); }
    Task<bool> ActivateAsync() override {
        activations++;
        return local.ActivateAsync();
    }
    std::vector<std::string> Keys() const override { return local.Keys(); }
    RemoteConfigValue GetValue(std::string_view key) const override { return local.GetValue(key); }
    // Here the exception comes from inside a coroutine, one frame after the call, unlike the one
    // in FetchAsync.
    Task<std::string> GetInstallationTokenAsync(bool) override {
        co_await NextFrame();
        if (tokenFails) throw InvalidOperationException("no installation");
        co_return "secret-token-123";
    }

    // The value is taken by copy because the coroutine outlives the caller's expression; a
    // reference could dangle across the frame it waits.
    template <class T>
    static Task<T> Answer(T value) {
        co_await NextFrame();
        co_return value;
    }

    LocalRemoteConfigSdk local;
    RemoteConfigDependencyStatus status = RemoteConfigDependencyStatus::Available;
    // Empty means the local SDK's own info is reported.
    std::optional<RemoteConfigFetchInfo> info;
    bool fetchThrows = false;
    bool tokenFails = false;
    // Stays empty until a fetch is asked for, so a comparison with a time also proves that the
    // fetch happened.
    std::optional<TimeSpan> fetchedWith;
    int activations = 0;
};

class RemoteConfigFirebaseManagerTest : public EngineTest {
protected:
    // The device gets its settings before the body runs, and the manager member is already built
    // when the SDK is installed. Ownership moves to RemoteConfigSdk, so the raw pointer is taken
    // first and is good only while that SDK stays installed.
    explicit RemoteConfigFirebaseManagerTest(JsonValue server = JsonValue::object()) : device(Settings(server)) {
        auto installed = std::make_unique<ScriptedSdk>();
        sdk = installed.get();
        RemoteConfigSdk::Install(std::move(installed));
    }
    // Uninstalls the SDK so that the next test does not inherit it; the manager member is
    // destroyed after this.
    ~RemoteConfigFirebaseManagerTest() override { RemoteConfigSdk::Install(nullptr); }

    // Static because the constructor calls it while the members are still being initialised.
    static PlatformSettings Settings(JsonValue server) {
        PlatformSettings settings;
        settings.remoteConfig = std::make_shared<const JsonValue>(std::move(server));
        return settings;
    }
    // The token takes a frame of its own to arrive, so two more frames pass before a test reads
    // the log.
    void Start() {
        Await(manager.Initialize());
        Step(2);
    }
    /// The four switches the game reads, with the fallbacks its readers give.
    std::tuple<int, int, bool, std::string> Switches() {
        // Some of these fallbacks equal the expected defaults, so a match alone does not tell
        // which of the two answered. Tests that need to know pass a different fallback, such as
        // 99.
        return {manager.GetInt("first_interstitial_cooldown", 20), manager.GetInt("interstitial_cooldown", 15),
                manager.GetBool("enable_ads_for_organic_users", true),
                manager.GetString("ab_group", RemoteConfigFirebaseManager::AB_LOCAL_CONFIG_ID)};
    }

    TestDevice device;
    ScriptedSdk* sdk = nullptr;
    RemoteConfigFirebaseManager manager;
};

TEST_F(RemoteConfigFirebaseManagerTest, AStartWithoutServerValuesReadsTheDefaults) {
    Start();
    EXPECT_EQ(Switches(), std::make_tuple(20, 15, true, std::string("local_config")));
    EXPECT_EQ(sdk->fetchedWith, TimeSpan::FromHours(1)) << "a release build";
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_TRUE(log.Contains("Firebase init started"));
    EXPECT_TRUE(log.Contains("Firebase Initialize Finished"));
    EXPECT_TRUE(log.Contains("Firebase Installation auth token received"));
    EXPECT_EQ(log.Count("secret-token-123"), 0) << "the token stays out of the log";
}

// The errors are taken between the two halves, so the exact list at the end holds just what the
// number reads logged.
TEST_F(RemoteConfigFirebaseManagerTest, UnknownKeysGiveTheFallbackAndOnlyNumbersAreLoggedMissing) {
    Start();
    EXPECT_EQ(manager.GetString("never_heard", "fallback"), "fallback");
    EXPECT_TRUE(manager.GetBool("never_heard", true));
    EXPECT_TRUE(log.TakeErrors().empty()) << "a text or flag the service never heard of is no error";

    // The key is known, but its text cannot be read as a number, and that is reported in the same
    // words as a key nobody knows.
    EXPECT_EQ(manager.GetInt("ab_group", 7), 7) << "'local_config' is not a number";
    EXPECT_EQ(manager.GetInt("never_heard", 8), 8);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("[RemoteConfigFirebase] Missing number parameter with name ab_group",
                                     "[RemoteConfigFirebase] Missing number parameter with name never_heard"));
}

// Gives the server one good number, one good text, a text where a number belongs, a text that is
// no flag, and a number too wide for 32 bits.
class RemoteConfigWithServerValuesTest : public RemoteConfigFirebaseManagerTest {
protected:
    RemoteConfigWithServerValuesTest()
        : RemoteConfigFirebaseManagerTest({{"first_interstitial_cooldown", 45},
                                           {"interstitial_cooldown", "oops"},
                                           {"enable_ads_for_organic_users", "maybe"},
                                           {"ab_group", "group_b"},
                                           {"wide", 4294967316LL}}) {}
};

TEST_F(RemoteConfigWithServerValuesTest, ServerValuesReplaceTheDefaultsAndBadOnesFallBack) {
    EXPECT_EQ(manager.GetString("ab_group", "x"), "x") << "nothing is known before start-up";
    Start();
    // 45 and group_b come from the server, while "oops" and "maybe" cannot be converted and end as
    // 15 and true.
    EXPECT_EQ(Switches(), std::make_tuple(45, 15, true, std::string("group_b")));
    // 4294967316 is 2^32 + 20, so the low 32 bits leave 20. The fallback of 0 shows that the value
    // was narrowed and not rejected.
    EXPECT_EQ(manager.GetInt("wide", 0), 20) << "narrowed to 32 bits as the server's number type is";
    std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains("[RemoteConfigFirebase] Missing number parameter with name "
                                          "interstitial_cooldown"));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("is not a yes or a no")));
}

// Each case gets its own SDK, manager and crash journal, then must finish start-up successfully
// and still answer with defaults. Missing dependencies are logged and recorded, yet fetch and
// activation go ahead.
TEST_F(RemoteConfigFirebaseManagerTest, NoFailureStopsTheStartUp) {
    struct Case {
        const char* name;
        // Runs on the SDK before it is installed, so the manager never sees it half arranged.
        std::function<void(ScriptedSdk&)> arrange;
        const char* logged;
        bool isError;
        /// Only a fetch that succeeded is activated.
        bool activated;
        /// What reaches the crash reports; only missing dependencies and a broken fetch do.
        std::vector<std::string> recorded;
    };
    DateTime throttledUntil = DateTime::Parse("2026-12-29T08:05:03Z");
    // Cases that leave out the last field get an empty list, which means that nothing may reach
    // the crash reports.
    const std::vector<Case> cases = {
        {"missing dependencies",
         [](ScriptedSdk& s) { s.status = RemoteConfigDependencyStatus::UnavailableMissing; },
         "Could not resolve all Firebase dependencies: UnavailableMissing",
         true,
         true,
         {"Firebase dependencies unavailable: UnavailableMissing"}},
        {"throttled",
         [&](ScriptedSdk& s) {
             s.info = RemoteConfigFetchInfo{LastFetchStatus::Failure, FetchFailureReason::Throttled, throttledUntil};
         },
         "Fetch throttled until 2026-12-29T08:05:03.0000000Z", true, false},
        {"failed", [](ScriptedSdk& s) { s.info = RemoteConfigFetchInfo{LastFetchStatus::Failure}; },
         "Fetch failed for unknown reason", false, false},
        {"pending", [](ScriptedSdk& s) { s.info = RemoteConfigFetchInfo{LastFetchStatus::Pending}; },
         "Latest Fetch call still pending.", false, false},
        {"throwing fetch",
         [](ScriptedSdk& s) { s.fetchThrows = true; },
         "Custom Exception",
         true,
         false,
         {"the network stack broke"}},
        {"no token", [](ScriptedSdk& s) { s.tokenFails = true; },
         "Failed to get Firebase Installation ID: no installation", true, true},
    };
    for (const Case& each : cases) {
        auto installed = std::make_unique<ScriptedSdk>();
        each.arrange(*installed);
        // The reference is taken before the pointer is moved away. The object itself stays where
        // it is, so its activation count can be read after the start.
        ScriptedSdk& scripted = *installed;
        RemoteConfigSdk::Install(std::move(installed));
        RemoteConfigFirebaseManager fresh;
        Container container;
        // Injected before Initialize, so the reports of this start land in a journal that no other
        // case shares.
        auto reporter = std::make_shared<CrashReportJournal>();
        container.BindInstance(reporter);
        container.Inject(fresh);
        Task<> start = fresh.Initialize();
        // Stepping until the task completes leaves its status to be checked below, under the name
        // of the case.
        StepUntil([&] { return start.IsCompleted(); });
        Step(2);
        EXPECT_EQ(start.Status(), TaskStatus::Succeeded) << each.name;
        EXPECT_TRUE(log.Contains(each.logged)) << each.name;
        EXPECT_EQ(scripted.activations, each.activated ? 1 : 0) << each.name;
        EXPECT_EQ(reporter->recorded, each.recorded) << each.name;
        // 99 differs from the default of 15, so this answer cannot be the fallback.
        EXPECT_EQ(fresh.GetInt("interstitial_cooldown", 99), 15) << each.name << ": the defaults still answer";
        std::vector<std::string> errors = log.TakeErrors();
        // Counts error lines that begin with the text, since more may follow it. A case that is no
        // error must give zero here although the text is in the log.
        EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& line) { return line.find(each.logged) == 0; }),
                  each.isError ? 1 : 0)
            << each.name;
    }
}

TEST_F(RemoteConfigFirebaseManagerTest, DebugBuildsSwitchTheServicesDebugModeOnAndOthersOff) {
    Device::Install(std::make_unique<PhoneApplication>(
        PhoneApplication::Options{.dataFolder = device.folder.Path(), .version = "1.0.0", .debug = true}));
    Start();
    EXPECT_EQ(Device::Preferences().GetString("/google/firebase/debug_mode"), "true");
    EXPECT_EQ(Device::Preferences().GetString("/google/measurement/debug_mode"), "true");
    EXPECT_EQ(sdk->fetchedWith, TimeSpan::FromMinutes(1));

    // Same data folder, but without the debug option. The test does not remove the two keys
    // itself, so this checks that a start of the other kind leaves neither behind.
    Device::Install(std::make_unique<PhoneApplication>(
        PhoneApplication::Options{.dataFolder = device.folder.Path(), .version = "1.0.0"}));
    RemoteConfigFirebaseManager release;
    Await(release.Initialize());
    EXPECT_FALSE(Device::Preferences().HasKey("/google/firebase/debug_mode"));
    EXPECT_FALSE(Device::Preferences().HasKey("/google/measurement/debug_mode"));
}

}  // namespace
