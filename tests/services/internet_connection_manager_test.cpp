/*
 * Points the connectivity monitor at a local HTTP server whose paths succeed, fail, hang up or
 * hold their reply, and checks what state it reports and how often it announces a change. SetUp
 * installs the client, starts the engine and counts the announcements in one counter. Tests choose
 * the addresses, then step frames until a condition holds. Cycles follow game time, while the
 * replies need real time, so the two ways of stepping are not interchangeable.
 */
#include "services/app/internet_connection_manager.h"

#include <chrono>
#include <thread>

#include "common/events/observable_extensions.h"
#include "engine/assets/resources.h"
#include "engine/core/frame_time.h"
#include "engine/device/device.h"
#include "platform/http/curl_http_client.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"

namespace {

class InternetConnectionManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Device::Install(std::make_unique<CurlHttpClient>());
        server.On("/ok", {.status = 204});
        server.On("/error", {.status = 500});
        server.On("/hangup", {.fault = TestReply::Fault::CloseBeforeAnswer});
        server.On("/malformed", {.fault = TestReply::Fault::MalformedStatus});
        server.On("/slow-ok", {.status = 204, .hold = true});
        // The asset root sits beside the test binary, so the working directory does not matter.
        Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        Engine::Services().Bind<InternetConnectionManager>();
        engine.Start();
        monitor = &Engine::Services().Resolve<InternetConnectionManager>();
        Velmora::DisposableActions::AddListener(monitor->ConnectionStateChanged(), [this] { changes++; });
    }
    void TearDown() override {
        // Held replies are let go first, while the client that may still wait for them is
        // installed.
        server.Release();
        Device::Uninstall();
        EngineTest::TearDown();
    }

    void Probe(const std::vector<std::string>& paths) {
        std::vector<std::string> addresses;
        for (const auto& path : paths) addresses.push_back(server.Url(path));
        monitor->SetAddresses(std::move(addresses));
    }

    /// Runs frames with real time between them until the condition holds.
    bool StepReal(const std::function<bool()>& condition) {
        // Gives up after 20,000 frames, at least 20 seconds of real time. A condition that already
        // holds runs no frame.
        for (int frame = 0; frame < 20'000 && !condition(); frame++) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    HttpTestServer server;
    InternetConnectionManager* monitor = nullptr;
    int changes = 0;
};

TEST_F(InternetConnectionManagerTest, StartsOfflineAndTheFirstSuccessfulCycleRaisesOneChange) {
    Probe({"/ok", "/ok", "/ok"});
    EXPECT_FALSE(monitor->IsConnected());

    Task<> start = monitor->Initialize();
    ASSERT_TRUE(StepReal([&] { return start.IsCompleted(); }));

    EXPECT_TRUE(monitor->IsConnected());
    EXPECT_EQ(changes, 1);
}

TEST_F(InternetConnectionManagerTest, TheFirstProbeToFinishDecidesEvenWhenASlowerOneWouldSucceed) {
    for (const char* failing : {"/error", "/hangup", "/malformed"}) {
        // The held address comes first, so the cycle can complete only if the failing one ends it.
        Probe({"/slow-ok", failing});
        Task<> cycle = monitor->Initialize();
        ASSERT_TRUE(StepReal([&] { return cycle.IsCompleted(); })) << failing;
        EXPECT_FALSE(monitor->IsConnected()) << failing;
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(InternetConnectionManagerTest, CyclesEveryFiveSecondsOfGameTimeAndOnlyChangesRaiseEvents) {
    Probe({"/ok"});
    // Without start-up the first cycle waits for five seconds of game time.
    StepSeconds(4.9f);
    EXPECT_EQ(server.RequestCount(), 0);
    ASSERT_TRUE(StepReal([&] { return monitor->IsConnected(); }));
    EXPECT_EQ(server.RequestCount(), 1);

    // 5.1 seconds cross one five-second interval but not two, which gives exactly one more
    // request. The state stays connected, so the change count stays at 1.
    StepSeconds(5.1f);
    ASSERT_TRUE(StepReal([&] { return server.RequestCount() == 2; }));
    EXPECT_EQ(changes, 1);

    Probe({"/error"});
    ASSERT_TRUE(StepReal([&] { return !monitor->IsConnected(); }));
    EXPECT_EQ(changes, 2);

    // At scale zero game time stands still, so frames worth more than two intervals start no
    // cycle.
    FrameTime::SetScale(0);
    const int before = server.RequestCount();
    StepSeconds(12);
    EXPECT_EQ(server.RequestCount(), before);
    FrameTime::SetScale(1);
}

TEST_F(InternetConnectionManagerTest, AProbeThatCannotBeSentFailsItsCycleAndChangesNothing) {
    // The second address is held, so the fault must come from the ftp one.
    monitor->SetAddresses({"ftp://127.0.0.1/", server.Url("/slow-ok")});

    Task<> start = monitor->Initialize();
    ASSERT_TRUE(StepReal([&] { return start.IsCompleted(); }));

    EXPECT_EQ(start.Status(), TaskStatus::Faulted);
    EXPECT_NE(start.Error(), nullptr);
    EXPECT_FALSE(monitor->IsConnected());
    EXPECT_EQ(changes, 0);
}

TEST_F(InternetConnectionManagerTest, ProbesTheAddressesOfTheSettings) {
    // Built directly and without SetAddresses, so the addresses are the manager's own.
    InternetConnectionManager shipped;
    ASSERT_EQ(shipped.Addresses().size(), 3u);
    for (const std::string& address : shipped.Addresses()) EXPECT_TRUE(address.starts_with("http")) << address;
}

}  // namespace
