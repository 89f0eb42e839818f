// The game's start-up list over the services as the composition root binds them, on a device without network.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "common/initialization/initializable_async.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/json/json_value.h"
#include "engine/scene/scenes.h"
#include "persistence/save/progress_manager.h"
#include "platform/platform.h"
#include "play/game_launch.h"
#include "services/app/application_identity_manager.h"
#include "services/app/internet_connection_manager.h"
#include "services/initialization/initialization_manager.h"
#include "services/time/time_manager.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using StartUpTest = GameLaunchTest;

TEST_F(StartUpTest, StartsEveryServiceWithStartUpWorkAndKeepsTheGuestsSaveAcrossARestart) {
    Launch();
    // ResolveAll yields the services by their interface, which has no type name. The cast to
    // Object reaches the name, and because it casts to a reference, a service that is not an
    // Object throws std::bad_cast instead of being passed over.
    for (IInitializableAsync* service : Engine::Services().ResolveAll<IInitializableAsync>()) {
        std::string name(dynamic_cast<Object&>(*service).GetType().ShortName());
        // The save and sign-in services and their storages are started by their own entries.
        static const std::set<std::string> byTheirEntries = {"AuthManager",          "ProgressManager",
                                                             "LocalProgressStorage", "GameServicesProgressStorage",
                                                             "CloudProgressUpdater", "AppCallbacksProvider"};
        if (byTheirEntries.contains(name)) continue;
        // The log line is the proof that a service was started. A newly bound service with
        // start-up work therefore has to log completion under its short type name, or be listed
        // above if another entry starts it.
        EXPECT_TRUE(log.Contains("Initialization task complete: " + name)) << name;
    }
    for (const char* entry : {"Initialize authentication", "Initialize cloud progress", "Initialize app callbacks"})
        EXPECT_TRUE(log.Contains(std::string("Initialization task complete: ") + entry)) << entry;
    // Offline, the clock runs on the device's time and the identity falls back to its stored id.
    EXPECT_TRUE(Engine::Services().Resolve<Velmora::Time::TimeManager>().IsTimeValidate());
    EXPECT_TRUE(Engine::Services().Resolve<ApplicationIdentityManager>().CUID().has_value());
    EXPECT_FALSE(Engine::Services().Resolve<InternetConnectionManager>().IsConnected());
    // The callbacks provider is known only by its interfaces; the list reaches it anyway, so pause and quit are heard.
    EXPECT_TRUE(Scenes::FindObject("[AppCallbacks]"));

    auto& saves = Engine::Services().Resolve<Velmora::SaveProgress::ProgressManager>();
    EXPECT_TRUE(saves.FirstLaunch());
    // Ten frames run first, so that the save has time to reach the disk before the file is looked
    // for.
    for (int frame = 0; frame < 10; frame++) engine->RunFrame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(folder / "Saves.Guest.Guest/Saves.json"));
    Close();

    // The second launch finds the folder the first one left behind, so FirstLaunch turning false
    // shows that the save was read back and not just written.
    Launch();
    EXPECT_FALSE(Engine::Services().Resolve<Velmora::SaveProgress::ProgressManager>().FirstLaunch());
}

TEST_F(StartUpTest, GoesOnlineThroughTheAddressesThatThePlatformSettingsRoute) {
    HttpTestServer server;
    server.On("/probe", {.status = 204});
    // The year 2000 cannot come from the device's own clock, so finding it at the end shows that
    // the time was taken from this answer.
    server.On("/time", {.status = 200, .headers = {{"Date", "Sat, 01 Jan 2000 00:00:00 GMT"}}});
    std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/WebAddresses.json");
    const JsonValue shipped = JsonValue::parse(file);
    // Maps each address in the shipped file to one on the local server. The keys are read from
    // that file and not repeated here, so the test follows when the shipped addresses change.
    JsonValue addresses = JsonValue::object();
    for (const auto& probe : shipped["ConnectivityProbes"]) addresses[probe.get<std::string>()] = server.Url("/probe");
    addresses[shipped["TimeUrl"].get<std::string>()] = server.Url("/time");
    // Has to be written before Launch, since the routing must be in place when the services make
    // their first requests during start-up.
    folder.Write("platform.json", JsonValue{{"online", true}, {"addresses", addresses}}.dump());

    Launch({}, 20'000);
    EXPECT_TRUE(Engine::Services().Resolve<InternetConnectionManager>().IsConnected());
    EXPECT_EQ(Engine::Services().Resolve<Velmora::Time::TimeManager>().TimeProvider(), "Online");
    EXPECT_EQ(Engine::Services().Resolve<Velmora::Time::TimeManager>().UnshiftedDateTime().Year(), 2000);
}

}  // namespace
