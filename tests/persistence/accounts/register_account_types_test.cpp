/*
 * Loads the configs that ship beside the program through the real registration, asset and config
 * services, then checks that loading logs no unexpected error and that a few shipped values are as
 * intended.
 */
#include "persistence/accounts/register_account_types.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/save/progress_config.h"
#include "services/assets/asset_manager.h"
#include "services/configs/config_provider.h"
#include "services/register_types.h"
#include "support/log_capture.h"

TEST(RegisterAccountTypes, TheShippedConfigsLoadAndSendNoDeletionRequestAndWriteTenFilesAFrame) {
    LogCapture log;
    Engine engine;
    Services::RegisterTypes();
    Persistence::RegisterAccountTypes();
    // Resolved from the running executable, so the test does not depend on the working directory.
    Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    Engine::Services().Bind<AssetManager>();
    Engine::Services().Bind<Velmora::Configs::ConfigProvider>();
    auto& provider = Engine::Services().Resolve<Velmora::Configs::ConfigProvider>();
    auto start = provider.Initialize();
    // Loading advances with the engine's frames. The limit of 60 frames, one second of game time,
    // keeps a start that never completes from looping forever.
    for (int frame = 0; frame < 60 && !start.IsCompleted(); frame++) engine.RunFrame(1.0 / 60);
    start.Result();
    // The scene sets are classes of a folder this program does not link; its own tests load them.
    auto errors = log.TakeErrors();
    // Drops just the errors naming a class under Scripts.Scenes; an unregistered class from
    // elsewhere stays in the list and fails the check below.
    std::erase_if(errors, [](const std::string& error) {
        return error.find("no class is registered as 'Scripts.Scenes.") != error.npos;
    });
    EXPECT_THAT(errors, testing::IsEmpty());

    auto& auth = provider.Get<Velmora::Auth::AuthManagerConfig>();
    EXPECT_EQ(auth.RemoveDataUrl, "");
    EXPECT_EQ(auth.BearerToken, "");
    EXPECT_THAT(auth.Platforms, testing::ElementsAre(RuntimePlatform::Android));
    EXPECT_EQ(provider.Get<Velmora::SaveProgress::ProgressConfig>().BatchSize, 10);
}
