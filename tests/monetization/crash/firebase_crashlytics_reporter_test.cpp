/*
 * Checks what FirebaseCrashlyticsReporter does before, during and after the SDK's answer about its
 * dependencies. The fake SDK keeps the answer callback, so a test decides when start-up goes on by
 * calling it. Until then the reporter holds log lines and exceptions back; a good answer sends
 * them after the start-up calls, and a bad one leaves the SDK untouched. The fixture supplies the
 * player's id and the phone's version and build, which appear among the start-up calls.
 */
#include "monetization/crash/firebase_crashlytics_reporter.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "platform/crash/crash_report_sdk.h"
#include "services/app/application_identity_manager.h"
#include "support/engine_test.h"

using Analytics::FirebaseCrashlyticsReporter;
using testing::ElementsAre;

namespace {

class FakeCrashSdk final : public ICrashReportSdk {
public:
    // Does not answer by itself. The start-up stays open until a test calls pending, which is
    // valid only after the reporter's Initialize.
    void CheckAndFixDependencies(DependencyAnswer answer) override { pending = std::move(answer); }
    void SetCollectionEnabled(bool on) override { calls.push_back(fmt::format("collection {}", on)); }
    void SetUserId(std::string_view id) override { calls.push_back(fmt::format("user {}", id)); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        calls.push_back(fmt::format("key {}={}", key, value));
    }
    void Log(std::string_view message) override { calls.push_back(fmt::format("log {}", message)); }
    void RecordException(std::string_view type, std::string_view message) override {
        calls.push_back(fmt::format("exception {}: {}", type, message));
    }

    std::vector<std::string> calls;
    DependencyAnswer pending;
};

class Phone final : public IApplication {
public:
    const std::string& Version() const override { return _version; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
    // The bundle id repeats the version, and the device id further down repeats the build id. A
    // test that has to tell them apart needs separate values here.
    const std::string& BundleId() const override { return _version; }
    const std::string& BuildId() const override { return _build; }
    bool IsDebug() const override { return false; }
    const std::filesystem::path& DataFolder() const override { return _path; }
    const std::filesystem::path& AssetsFolder() const override { return _path; }
    const std::string& DeviceId() const override { return _build; }

private:
    std::string _version = "1.4.0", _build = "build-9";
    std::filesystem::path _path;
};

class FixedIdentity final : public Object, public IApplicationIdentityManager {
public:
    const std::optional<std::string>& CUID() const override { return cuid; }
    std::optional<std::string> cuid = "player-7";
};

}  // namespace

class FirebaseCrashlyticsReporterTest : public EngineTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FakeCrashSdk>();
        sdk = owned.get();
        CrashReportSdk::Install(std::move(owned));
        reporter.SetIdentity(&identity);
        // The start-up sends the version and the build id as keys, so the phone has to be
        // installed before a test lets the start-up finish.
        Device::Install(std::make_unique<Phone>());
    }
    void TearDown() override {
        Device::Uninstall();
        CrashReportSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    FakeCrashSdk* sdk = nullptr;
    // Declared before the reporter, which holds its address, and therefore destroyed after it.
    FixedIdentity identity;
    FirebaseCrashlyticsReporter reporter;
};

TEST_F(FirebaseCrashlyticsReporterTest, LinesAndErrorsWaitForTheSdkAndFollowItsFirstLineInOrder) {
    // The task is kept so the test can see that it is still open while the SDK has not answered
    // and is completed by the answer.
    Task<> started = reporter.Initialize();
    reporter.Log("first");
    reporter.RecordException(std::make_exception_ptr(InvalidOperationException("broken")));
    reporter.SetKey("level_number", 3);  // dropped: keys are not kept
    reporter.Log("second");
    EXPECT_FALSE(reporter.IsInitialized());
    EXPECT_FALSE(started.IsCompleted());
    EXPECT_TRUE(sdk->calls.empty());

    sdk->pending(CrashReportDependencies::Available);
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_TRUE(reporter.IsInitialized());
    // User and keys come first, so they are set when the held-back entries arrive. Log lines and
    // exceptions keep their order within their own kind only: "second" was logged after the
    // exception but goes out before it.
    EXPECT_THAT(sdk->calls, ElementsAre("collection true", "user player-7", "key app_version=1.4.0",
                                        "key build=build-9", "log crashlytics_initialized", "log first", "log second",
                                        "exception InvalidOperationException: broken"));
}

TEST_F(FirebaseCrashlyticsReporterTest, OnceReadyEachKindOfKeyIsTextAndEmptyCallsDoNothing) {
    (void)reporter.Initialize();
    sdk->pending(CrashReportDependencies::Available);
    // Removes the start-up lines, so the list below holds only the calls of this test.
    sdk->calls.clear();

    // Each overload turns its value into text. A bool is written as "true" in lower case here, and
    // 0.25 has an exact binary form, so it prints without extra digits.
    reporter.SetKey("count", 7);
    reporter.SetKey("vip", true);
    reporter.SetKey("ratio", 0.25f);
    reporter.SetKey("mode", "race");
    // From here to the empty user id, four calls with nothing to say: an empty key, an empty line,
    // a null exception and an empty id. None may reach the SDK, and the null must not be rethrown.
    reporter.SetKey("", "ignored");
    reporter.Log("");
    reporter.RecordException(nullptr);
    reporter.SetUserId("");
    reporter.SetUserId("player-8");
    EXPECT_THAT(sdk->calls,
                ElementsAre("key count=7", "key vip=true", "key ratio=0.25", "key mode=race", "user player-8"));
}

TEST_F(FirebaseCrashlyticsReporterTest, MissingDependenciesAreLoggedOnceAndKeepTheReporterSilent) {
    Task<> started = reporter.Initialize();
    reporter.Log("kept");
    sdk->pending(CrashReportDependencies::UnavailableMissing);
    // A failed start still completes the task, so a caller awaiting it is not left hanging.
    // Whether the reporter works is told by IsInitialized alone.
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_FALSE(reporter.IsInitialized());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Could not resolve Firebase dependencies: "
                                                                 "UnavailableMissing")));
    // Neither the line kept from before the answer nor this new one may reach the SDK, and no
    // start-up call was made either.
    reporter.Log("later");
    EXPECT_TRUE(sdk->calls.empty());
}
