#include "support/test_device.h"

#include "engine/device/application.h"
#include "engine/device/outbox.h"
#include "engine/device/preferences.h"
#include "support/engine_test.h"

class TestDeviceTest : public EngineTest {};

TEST_F(TestDeviceTest, AnswersRequestsInTheOrderTheTestChooses) {
    TestDevice device;
    auto first = Device::Http().Send({.url = "https://one.example/"});
    auto second = Device::Http().Send({.url = "https://two.example/", .timeoutSeconds = 5});
    EXPECT_EQ(device.http->PendingCount(), 2);
    EXPECT_EQ(device.http->Calls()[1].request.timeoutSeconds, 5);

    // Indexes follow the order of sending, from zero: this answers the second request and leaves
    // the first one waiting.
    device.http->Answer(1, ScriptedHttpClient::Ok("two"));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(second.Result().body, "two");
    device.http->Fail(0);
    // A failed request still completes, and its result carries the error.
    EXPECT_EQ(first.Result().result, HttpResult::ConnectionError);

    // From here on a request is answered inside Send itself, so its result can be read at once.
    device.http->AnswerWith([](const HttpRequest& request) { return ScriptedHttpClient::Ok(request.method); });
    EXPECT_EQ(Device::Http().Send({.method = "HEAD", .url = "https://three.example/"}).Result().body, "HEAD");
}

TEST_F(TestDeviceTest, KeepsEverythingInItsOwnFolderAndLeavesNothingInstalled) {
    {
        PlatformSettings settings;
        settings.online = true;
        TestDevice device(settings, "2.0.0");
        EXPECT_TRUE(Device::Settings().online);
        EXPECT_EQ(Device::Application().Version(), "2.0.0");
        Device::Preferences().SetInt("Music", 1);
        Device::Preferences().Save();
        Device::Outbox().Record("event-analytics", {{"call", "event"}, {"name", "level_start"}});
        EXPECT_EQ(device.Outbox("event-analytics").at(0)["name"], "level_start");
        EXPECT_TRUE(device.files->Exists(device.folder / "preferences.json"));
    }
    EXPECT_FALSE(Device::HasApplication());
    EXPECT_FALSE(Device::HasHttp());
}
