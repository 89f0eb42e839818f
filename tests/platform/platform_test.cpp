#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/http.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/crash/crash_report_sdk.h"
#include "platform/push/push_messaging_sdk.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/temporary_folder.h"

class PlatformTest : public EngineTest {
protected:
    TemporaryFolder folder;
};

TEST_F(PlatformTest, InstallsTheDeviceInTheDataFolderAndTakesItAwayAgain) {
    {
        Platform platform({.dataFolder = folder / "data", .version = "1.2.3", .debug = true});
        EXPECT_EQ(Device::Application().DataFolder(), folder / "data");
        EXPECT_EQ(Device::Application().Version(), "1.2.3");
        EXPECT_TRUE(Device::Application().IsDebug());
        EXPECT_FALSE(Device::Settings().online);
        Device::Preferences().SetString("Language", "en");
        Device::Outbox().Record("crash-reports", {{"call", "log"}});
        EXPECT_TRUE(Device::Files().Exists(folder / "data/outbox/crash-reports.jsonl"));
        EXPECT_TRUE(EventAnalyticsSdk::Current() && AttributionSdk::Current() && CrashReportSdk::Current() &&
                    PushMessagingSdk::Current());
    }
    EXPECT_FALSE(EventAnalyticsSdk::Current() || AttributionSdk::Current() || CrashReportSdk::Current() ||
                 PushMessagingSdk::Current());
    EXPECT_THROW(Device::Preferences(), InvalidOperationException);
    EXPECT_FALSE(Device::HasApplication());

    // What the preferences held when the platform ended is there at the next start.
    Platform platform({.dataFolder = folder / "data"});
    EXPECT_EQ(Device::Preferences().GetString("Language"), "en");
    EXPECT_EQ(Device::Application().Version(), "1.0.0");
}

TEST_F(PlatformTest, WebRequestsGoOnlyWhereThePlatformSettingsSendThem) {
    HttpTestServer server;
    server.On("/", {.headers = {{"Date", "Tue, 29 Dec 2026 08:05:03 GMT"}}});
    folder.Write("data/platform.json",
                 fmt::format(R"({{"addresses": {{"https://time.example": "{}"}}}})", server.Url("")));
    Platform platform({.dataFolder = folder / "data"});

    auto routed = Device::Http().Send({.method = "HEAD", .url = "https://time.example/"});
    auto kept = Device::Http().Send({.url = "https://probe.example/generate_204"});
    for (int frame = 0; frame < 20'000 && !(routed.IsCompleted() && kept.IsCompleted()); frame++) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(routed.Result().headers.Get("Date"), "Tue, 29 Dec 2026 08:05:03 GMT");
    EXPECT_EQ(kept.Result().result, HttpResult::ConnectionError);
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(PlatformTest, RefusesAVersionThatSavesCouldNotCompare) {
    EXPECT_THROW(Platform({.dataFolder = folder / "data", .version = "1.0.0-rc1"}), ArgumentException);
    EXPECT_FALSE(Device::HasApplication());
}
