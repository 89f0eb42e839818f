#include "publisher-common/identity/application_identity.h"

#include "engine/async/main_thread.h"
#include "engine/core/clock.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "platform/identity/app_id_provider.h"
#include "publisher-common/identity/plugin_identity.h"
#include "publisher-common/identity/regular_identity.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

using namespace Corvane::Application::Identity;

namespace {

/// A plugin that answers what it is told in the next frame, or never.
struct ScriptedPlugin : IAppIdProvider {
    void GetAppId(Answer onSuccess, Answer onError) override {
        calls++;
        if (silent) return;
        MainThread::Post([this, onSuccess, onError] { error ? onError(*error) : onSuccess(identity); });
    }
    std::string identity = "3f8a1c2e-77b4-4d0a-9e61-5b2f0c9d1a44";
    std::optional<std::string> error;
    bool silent = false;
    int calls = 0;
};

struct TestApplication : IApplication {
    const std::string& Version() const override { return version; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Linux; }
    const std::string& BundleId() const override { return bundleId; }
    const std::string& BuildId() const override { return version; }
    bool IsDebug() const override { return false; }
    const std::filesystem::path& DataFolder() const override { return folder; }
    const std::filesystem::path& AssetsFolder() const override { return folder; }
    const std::string& DeviceId() const override { return deviceId; }
    std::string version = "1.0.0";
    std::string bundleId = "com.fareloop.game";
    std::string deviceId = "5d41402a-bc4b-2a76-b971-9d911017c592";
    std::filesystem::path folder = "/nowhere";
};

class ApplicationIdentityTest : public EngineTest {
protected:
    void SetUp() override {
        Clock::Install(std::make_unique<ManualClock>());
        auto store = std::make_unique<MemoryPreferences>();
        preferences = store.get();
        Device::Install(std::move(store));
        Device::Install(std::make_unique<TestApplication>());
        auto owned = std::make_unique<ScriptedPlugin>();
        plugin = owned.get();
        AppIdProvider::Install(std::move(owned));
        ApplicationIdentity::Completed().Add(tracker,
                                             [this](const IdentityResult& result) { completed.push_back(result); });
    }
    void TearDown() override {
        ApplicationIdentity::Completed().Remove(tracker);
        AppIdProvider::Install(nullptr);
        Device::Uninstall();
        EngineTest::TearDown();
    }

    IdentityResult Request(Options options = {}) {
        return Await(ApplicationIdentity::RequestAsync(std::move(options)));
    }
    int Count(std::string_view text) const { return log.Count(text); }

    Object tracker;
    MemoryPreferences* preferences = nullptr;
    ScriptedPlugin* plugin = nullptr;
    std::vector<IdentityResult> completed;
};

TEST_F(ApplicationIdentityTest, APluginThatAnswersInTimeIsAskedOnce) {
    IdentityResult result = Request();

    EXPECT_TRUE(result->IsSuccess());
    EXPECT_EQ(result->Result(), plugin->identity);
    EXPECT_EQ(plugin->calls, 1);
    EXPECT_EQ(Count("[ApplicationIdentity]: " + plugin->identity), 1);
    EXPECT_EQ(Count("[ApplicationIdentity]: Time to retrieve identity: "), 1);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], result);
}

TEST_F(ApplicationIdentityTest, FailedAttemptsAreLoggedByNumberBeforeTheStoredFallbackAnswers) {
    struct Case {
        std::function<void()> arrange;
        std::string reason;
    };
    for (const auto& [arrange, reason] : {
             Case{[this] { plugin->identity = "00000000-0000-0000-0000-000000000000"; },
                  "Unexpected exception: Invalid identity [00000000-0000-0000-0000-000000000000] received"},
             Case{[this] { plugin->error = ""; }, "Unexpected exception: Unknown error"},
             Case{[this] { plugin->silent = true; }, "OperationCanceledException"},
             Case{[] { AppIdProvider::Install(nullptr); }, "Failed to initialize [PluginIdentity]"},
         }) {
        arrange();
        log.lines.clear();
        completed.clear();

        IdentityResult result = Request();

        EXPECT_TRUE(result->IsSuccess()) << reason;
        EXPECT_EQ(result->Result(), preferences->GetString(RegularIdentity::PreferenceKey)) << reason;
        for (int attempt = 1; attempt <= 3; attempt++)
            EXPECT_EQ(Count(fmt::format("[ApplicationIdentity]: ({}) {}", attempt, reason)), 1) << reason;
        EXPECT_EQ(Count("Failed to request application identity after 3 attempts. [RegularIdentity] was requested as "
                        "fallback"),
                  1)
            << reason;
        ASSERT_EQ(completed.size(), 1u) << reason;
        EXPECT_EQ(completed[0], result) << reason;
    }
}

TEST_F(ApplicationIdentityTest, ASilentPluginGivesWayAfterThreeTimeLimitsAndTwoPauses) {
    plugin->silent = true;
    Task<IdentityResult> request = ApplicationIdentity::RequestAsync();
    StepSeconds(1.6f);
    EXPECT_FALSE(request.IsCompleted());
    StepSeconds(0.2f);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(plugin->calls, 3);
}

TEST_F(ApplicationIdentityTest, TheDevicesStandInPluginAnswersTheDeviceIdInTheNextFrame) {
    AppIdProvider::Install(std::make_unique<LocalAppIdProvider>());
    Task<IdentityResult> request = ApplicationIdentity::RequestAsync();
    EXPECT_FALSE(request.IsCompleted());
    Step();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result()->Result(), Device::Application().DeviceId());
}

TEST_F(ApplicationIdentityTest, NoAttemptsStillMeansOneAttempt) {
    plugin->error = "busy";
    Request({.RetryAttempts = 0});
    EXPECT_EQ(plugin->calls, 1);
    EXPECT_EQ(Count("[ApplicationIdentity]: (1) Unexpected exception: busy"), 1);
}

TEST_F(ApplicationIdentityTest, TheFallbackIdIsMadeOnceAndKept) {
    const std::string first = RegularIdentity::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_TRUE(PluginIdentity::IsValid(first));
    EXPECT_EQ(RegularIdentity::DeviceUniqueIdentifier(), first);
    preferences->DeleteAll();
    EXPECT_NE(RegularIdentity::DeviceUniqueIdentifier(), first);
}

TEST(PluginIdentity, RefusesBlankIdsAndIdsOfOnlyDashesAndZeros) {
    for (auto [identity, valid] : {std::pair{"", false},
                                   {"   ", false},
                                   {"00000000-0000-0000-0000-000000000000", false},
                                   {"0\u2010\u20150-", false},
                                   {"- 0", false},
                                   {"00000000-0000-0000-0000-000000000001", true},
                                   {"abc", true}})
        EXPECT_EQ(PluginIdentity::IsValid(identity), valid) << identity;
}

}  // namespace
