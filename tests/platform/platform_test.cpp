/*
 * Starts and ends whole Platform objects on a temporary data folder and looks at the outcome
 * through the static Device accessors. A Platform's lifetime puts the device in place and takes it
 * away, so inner scopes and temporaries decide when a test sees it gone. What has to outlast a
 * platform is read back from the files in the folder, and a folder serves one platform at a time.
 */
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/http.h"
#include "engine/device/io_exception.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/crash/crash_report_sdk.h"
#include "platform/files/data_folder_lock.h"
#include "platform/push/push_messaging_sdk.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/temporary_folder.h"

class PlatformTest : public EngineTest {
protected:
    // Held by the fixture, so it outlives each Platform that a test body declares as a local.
    TemporaryFolder folder;
};

TEST_F(PlatformTest, InstallsTheDeviceInTheDataFolderAndTakesItAwayAgain) {
    {
        Platform platform({.dataFolder = folder / "data", .version = "1.2.3", .debug = true});
        EXPECT_EQ(Device::Application().DataFolder(), folder / "data");
        EXPECT_EQ(Device::Application().Version(), "1.2.3");
        EXPECT_TRUE(Device::Application().IsDebug());
        // No platform.json has been written here, so this is the default.
        EXPECT_FALSE(Device::Settings().online);
        // No Save follows. The value found at the next start below was written without the test
        // asking for it.
        Device::Preferences().SetString("Language", "en");
        Device::Outbox().Record("crash-reports", {{"call", "log"}});
        EXPECT_TRUE(Device::Files().Exists(folder / "data/outbox/crash-reports.jsonl"));
        EXPECT_TRUE(EventAnalyticsSdk::Current() && AttributionSdk::Current() && CrashReportSdk::Current() &&
                    PushMessagingSdk::Current());
    }
    EXPECT_FALSE(EventAnalyticsSdk::Current() || AttributionSdk::Current() || CrashReportSdk::Current() ||
                 PushMessagingSdk::Current());
    // With no platform the accessor throws; HasApplication is the way to ask without an exception.
    EXPECT_THROW(Device::Preferences(), InvalidOperationException);
    EXPECT_FALSE(Device::HasApplication());

    // What the preferences held when the platform ended is there at the next start.
    Platform platform({.dataFolder = folder / "data"});
    EXPECT_EQ(Device::Preferences().GetString("Language"), "en");
    // The first run's "1.2.3" is not carried over: a platform given no version reports 1.0.0.
    EXPECT_EQ(Device::Application().Version(), "1.0.0");
}

TEST_F(PlatformTest, WebRequestsGoOnlyWhereThePlatformSettingsSendThem) {
    HttpTestServer server;
    server.On("/", {.headers = {{"Date", "Tue, 29 Dec 2026 08:05:03 GMT"}}});
    folder.Write("data/platform.json",
                 fmt::format(R"({{"addresses": {{"https://time.example": "{}"}}}})", server.Url("")));
    Platform platform({.dataFolder = folder / "data"});

    auto routed = Device::Http().Send({.method = "HEAD", .url = "https://time.example/"});
    // This host has no entry under addresses, so the request has to end as a connection error and
    // must not reach the test server.
    auto kept = Device::Http().Send({.url = "https://probe.example/generate_204"});
    // Both requests complete over later frames. The limit of 20,000 frames, each with a pause of a
    // millisecond, keeps a request that never ends from hanging the test.
    for (int frame = 0; frame < 20'000 && !(routed.IsCompleted() && kept.IsCompleted()); frame++) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(routed.Result().headers.Get("Date"), "Tue, 29 Dec 2026 08:05:03 GMT");
    EXPECT_EQ(kept.Result().result, HttpResult::ConnectionError);
    // One of the two requests arrived, the routed one.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(PlatformTest, RefusesAVersionThatSavesCouldNotCompare) {
    EXPECT_THROW(Platform({.dataFolder = folder / "data", .version = "1.0.0-rc1"}), ArgumentException);
    // The constructor threw, so no destructor will run to clean up: a refused platform must leave
    // no application installed.
    EXPECT_FALSE(Device::HasApplication());
}

TEST_F(PlatformTest, ASecondPlatformOnTheSameDataFolderRefusesAndTouchesNothing) {
    Platform first({.dataFolder = folder / "data"});
    Device::Preferences().SetString("Language", "en");
    // Left for the second to find: had it read the folder, it would have moved this aside.
    folder.Write("data/preferences.json", "{damaged");
    // The same folder under another name is still the same folder.
    std::filesystem::create_directory_symlink(folder / "data", folder / "alias");
    // Written out in place of EXPECT_THROW because the message matters: it must name the folder as
    // the caller gave it, the alias, and not the path it leads to.
    try {
        Platform second({.dataFolder = folder / "alias"});
        ADD_FAILURE() << "the second platform started";
    } catch (const IOException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Another game is already running on the data folder"));
        EXPECT_THAT(error.what(), testing::HasSubstr((folder / "alias").string()));
    }
    EXPECT_EQ(folder.Read("data/preferences.json"), "{damaged");
    EXPECT_FALSE(std::filesystem::exists(folder / "data/preferences.json.corrupt"));
    // Read from the first platform's memory, since the file on disk is damaged by now.
    EXPECT_EQ(Device::Preferences().GetString("Language"), "en") << "the first keeps its device";

    // Another folder is another game.
    std::filesystem::create_directories(folder / "other");
    // The lock is taken directly, while the first platform still holds its own folder.
    EXPECT_TRUE(DataFolderLock(folder / "other").IsHeld());
}

TEST_F(PlatformTest, TheDataFolderIsFreeAgainOnceThePlatformEnds) {
    { Platform first({.dataFolder = folder / "data"}); }
    EXPECT_NO_THROW(Platform({.dataFolder = folder / "data"}));
}
