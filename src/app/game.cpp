#include "app/game.h"

#include <charconv>

#include "app/project_installer.h"
#include "app/register_game_types.h"
#include "common/events/observable_extensions.h"
#include "content/game_scene/game_scene.h"
#include "content/screens/ads/reward_loading_canvas_screen.h"
#include "content/screens/cheats/debug_panel_screen.h"
#include "content/screens/consent/consent_window.h"
#include "content/screens/loading/loading_scene.h"
#include "content/screens/merge/merge_cell_views.h"
#include "content/screens/ui/toast_popup.h"
#include "content/showcase/showcase.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_player.h"
#include "content/turn_left/turn_left_scene.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "features/cheats/debug_panel.h"
#include "framework/register_types.h"
#include "platform/platform.h"
#include "services/initialization/initialization_manager.h"

std::unique_ptr<Platform> OpenPlatform(const GameOptions& options) {
    Platform::Options platform{.version = options.appVersion, .debug = options.debug};
    if (!options.dataDir.empty()) platform.dataFolder = options.dataDir;
    return std::make_unique<Platform>(platform);
}

void ComposeGame(Engine&, const GameOptions&) {
    Sounds::StartRendering();
    RegisterGameTypes();
    // The services that live on scene objects stay under this one for the whole run.
    SceneObject& root = Scenes::NewObject("ProjectContext");
    root.KeepAcrossScenes();
    Container& services = Engine::Services();
    Scripts::Initialization::ProjectInstaller::InstallBindings(services, root);
    // The tutorials find the board's cars through the screens that draw them.
    services.Bind<GameUI::Merge::MergeCellViews>();
    ScreensUi::RegisterSystemMessageTemplates();
    ScreensConsent::RegisterConsentWindowTemplate();
    ScreensAds::RegisterRewardLoadingCanvasTemplate();
    // The sound player reads the settings when it is made, so it comes once the start-up list has loaded them.
    Velmora::DisposableActions::AddListener(services.Resolve<InitializationManager>().OnComplete(),
                                            [] { Instantiate(Sounds::SoundPlayer()); });
    // Only debug builds bind the panel, and only they show it.
    if (services.HasBinding<Quorrel::Cheats::DebugPanel>()) {
        Ref<SceneObject> context = &root;
        Velmora::DisposableActions::AddListener(services.Resolve<InitializationManager>().OnComplete(), [context] {
            if (context) Instantiate(CheatScreens::DebugPanelScreen(), *context);
        });
    }
    // The unit systems come into being once the first scene has loaded.
    Framework::InstallLoadHooks();

    // The loading screen comes first and runs the start-up list, then the game scene plays the level; the engine's
    // test street stays registered for whoever loads it by name.
    LoadingScene::Register();
    GameScene::Register();
    TurnLeftScene::Register();
    Showcase::Register({});
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto Number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || value < 64 || value > 8192)
            return std::nullopt;
        return value;
    };
    auto width = Number(text.substr(0, cross)), height = Number(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}
