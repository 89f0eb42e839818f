#include "flow/startup/bootstrap_state.h"

#include <cmath>

#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "gameplay/level/game_loader.h"

Task<> BootstrapState::OnEnter() {
    // Nobody awaits the process: its failure goes to the log.
    (void)Process();
    return CompletedTask();
}

int BootstrapState::MillisecondsSinceStart() {
    return ToMilliseconds(float(FrameTime::UnscaledNow()));
}

int BootstrapState::ToMilliseconds(float seconds) {
    // The default rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(seconds * 1000));
}

Task<> BootstrapState::Process() {
    Ref<GameLoader> loader = GameLoader::Instance();
    if (!loader) throw InvalidOperationException("There is no game loader to launch the game.");
    loader->LaunchGame(false);
    (void)loader->ActivateGameScene();
    // Reported right after the activation is released, before the game scene is in. The technical analytics event
    // "init_complete" carries this figure once the analytics service is bound.
    Log::Info("[BootstrapState] init_complete after {} ms", MillisecondsSinceStart());
    co_return;
}
