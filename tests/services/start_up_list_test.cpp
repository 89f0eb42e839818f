/*
 * Runs the shipped start-up list with the real services, once on a device without network and once
 * with its addresses led to a local server. SetUp prepares the clock, store, client and assets; a
 * test then binds the services, starts the engine and executes the list until its task completes.
 * The first test matches log entries against the bound services, so a service missing from the
 * list is noticed. The second proves that the shipped addresses are the ones in use.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "platform/http/curl_http_client.h"
#include "platform/identity/app_id_provider.h"
#include "services/app/app_callbacks_provider.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/app/web_addresses.h"
#include "services/initialization/initialization_manager.h"
#include "services/register_types.h"
#include "services/time/time_manager.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/memory_preferences.h"

namespace {

/// The shipped start-up list, over the services bound as the game binds them, on a device without network.
class StartUpListTest : public EngineTest {
protected:
    void SetUp() override {
        Clock::Install(std::make_unique<ManualClock>());
        Device::Install(std::make_unique<MemoryPreferences>());
        // The router returns no address for any URL, which is how this device has no network.
        Device::Install(std::make_unique<CurlHttpClient>([](std::string_view) { return std::nullopt; }));
        Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        Services::RegisterTypes();
    }
    void TearDown() override {
        // Quits while the device is still installed, so services that shut down can still reach
        // it.
        engine.Quit();
        Device::Uninstall();
        EngineTest::TearDown();
    }
};

TEST_F(StartUpListTest, StartsEveryBoundServiceWithStartUpWorkAtOnceWithoutNetwork) {
    Container& services = Engine::Services();
    services.Bind<InitializationManager>();
    services.Bind<InternetConnectionManager>();
    services.Bind<Velmora::Time::TimeManager>();
    services.Bind<ApplicationIdentityManager>();
    // Registered by its interfaces alone, so it cannot be resolved by its class.
    services.Bind<AppCallbacksProvider>(As::Interfaces);
    engine.Start();

    Task<> start = services.Resolve<InitializationManager>().Execute();
    // No plugin answers on this device, so the identity falls back after its attempts; the rest is settled at once.
    EXPECT_TRUE(StepUntil([&] { return start.IsCompleted(); }, 3));
    start.await_resume();

    // Each service with start-up work was reached by an entry of the list.
    std::vector<std::string> entries;
    // The names come from the container and not from a fixed list, so a newly bound service with
    // start-up work is checked too. The interface has no type information of its own, hence the
    // cast to Object, which throws if a service is not one.
    for (IInitializableAsync* service : services.ResolveAll<IInitializableAsync>()) {
        std::string name(dynamic_cast<Object&>(*service).GetType().ShortName());
        // This entry has a title of its own in the list, while the others are logged under their
        // class name.
        entries.push_back(name == "AppCallbacksProvider" ? "Initialize app callbacks" : name);
    }
    // Keeps the loop below from passing on an empty or shortened list.
    EXPECT_EQ(entries.size(), 4u);
    for (const std::string& entry : entries)
        EXPECT_TRUE(log.Contains("Initialization task complete: " + entry)) << entry;
    EXPECT_TRUE(services.Resolve<Velmora::Time::TimeManager>().IsTimeValidate());
    EXPECT_TRUE(services.Resolve<ApplicationIdentityManager>().CUID().has_value());
    EXPECT_FALSE(services.Resolve<InternetConnectionManager>().IsConnected());
    // The provider is known only by its interfaces; the list reaches it anyway, so pause and quit are heard.
    EXPECT_TRUE(Scenes::FindObject("[AppCallbacks]"));
}

TEST_F(StartUpListTest, GoesOnlineThroughTheAddressesThatThePlatformSettingsRoute) {
    HttpTestServer server;
    server.On("/probe", {.status = 204});
    // The Date header is the time source, and its year is what the last check expects.
    server.On("/time", {.status = 200, .headers = {{"Date", "Sat, 01 Jan 2000 00:00:00 GMT"}}});
    // The shipped addresses serve as the keys of the routes. A service that asked for some other
    // address would not be led to the local server.
    const WebAddresses shipped = WebAddresses::Load();
    PlatformSettings settings;
    for (const std::string& probe : shipped.ConnectivityProbes)
        settings.addresses.emplace_back(probe, server.Url("/probe"));
    settings.addresses.emplace_back(shipped.TimeUrl, server.Url("/time"));
    // Replaces the client from SetUp before the engine starts. The settings are copied into the
    // router, so it does not depend on the local variable.
    Device::Install(std::make_unique<CurlHttpClient>([settings](std::string_view url) { return settings.Route(url); }));

    Container& services = Engine::Services();
    services.Bind<InitializationManager>();
    services.Bind<InternetConnectionManager>();
    services.Bind<Velmora::Time::TimeManager>();
    services.Bind<ApplicationIdentityManager>();
    services.Bind<AppCallbacksProvider>(As::Interfaces);
    engine.Start();
    Task<> start = services.Resolve<InitializationManager>().Execute();
    // Real requests are under way here, so the frames need real time between them, unlike in the
    // test without network.
    for (int frame = 0; frame < 20'000 && !start.IsCompleted(); frame++) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(start.IsCompleted());
    start.await_resume();

    EXPECT_TRUE(services.Resolve<InternetConnectionManager>().IsConnected());
    // Tells the server's time apart from a fallback to another source.
    EXPECT_EQ(services.Resolve<Velmora::Time::TimeManager>().TimeProvider(), "Online");
    EXPECT_EQ(services.Resolve<Velmora::Time::TimeManager>().UnshiftedDateTime().Year(), 2000);
}

}  // namespace
