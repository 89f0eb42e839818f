// The game's start-up list over the services as the composition root binds them, on a device without network.
#include <gmock/gmock.h>

#include "app/game.h"
#include "common/initialization/initializable_async.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "persistence/save/progress_manager.h"
#include "platform/platform.h"
#include "services/initialization/initialization_manager.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

class StartUpTest : public testing::Test {
protected:
    /// Opens the device on the data folder, composes the game and runs the start-up list to its end.
    void Launch() {
        platform = OpenPlatform({.dataDir = folder.Path()});
        engine = std::make_unique<Engine>();
        ComposeGame(*engine, {});
        engine->Start();
        Task<> start = Engine::Services().Resolve<InitializationManager>().Execute();
        for (int frame = 0; frame < 600 && !start.IsCompleted(); frame++) engine->RunFrame(1.0 / 60);
        ASSERT_TRUE(start.IsCompleted());
        start.await_resume();
    }
    void Close() {
        engine->Quit();
        engine.reset();
        platform.reset();
    }
    void TearDown() override {
        if (engine) Close();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    LogCapture log;
    TemporaryFolder folder;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
};

TEST_F(StartUpTest, StartsEveryServiceWithStartUpWorkAndKeepsTheGuestsSaveAcrossARestart) {
    Launch();
    for (IInitializableAsync* service : Engine::Services().ResolveAll<IInitializableAsync>()) {
        std::string name(dynamic_cast<Object&>(*service).GetType().ShortName());
        // The save and sign-in services and their storages are started by their own entries.
        static const std::set<std::string> byTheirEntries = {"AuthManager", "ProgressManager", "LocalProgressStorage",
                                                             "GameServicesProgressStorage", "CloudProgressUpdater",
                                                             "AppCallbacksProvider"};
        if (byTheirEntries.contains(name)) continue;
        EXPECT_TRUE(log.Contains("Initialization task complete: " + name)) << name;
    }
    for (const char* entry : {"Initialize authentication", "Initialize cloud progress", "Initialize app callbacks"})
        EXPECT_TRUE(log.Contains(std::string("Initialization task complete: ") + entry)) << entry;

    auto& saves = Engine::Services().Resolve<Velmora::SaveProgress::ProgressManager>();
    EXPECT_TRUE(saves.FirstLaunch());
    for (int frame = 0; frame < 10; frame++) engine->RunFrame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(folder / "Saves.Guest.Guest/Saves.json"));
    Close();

    Launch();
    EXPECT_FALSE(Engine::Services().Resolve<Velmora::SaveProgress::ProgressManager>().FirstLaunch());
}

}  // namespace
