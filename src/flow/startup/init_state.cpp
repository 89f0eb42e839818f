#include "flow/startup/init_state.h"

#include "engine/inject/injector.h"
#include "services/initialization/initialization_manager.h"

namespace Game {

void InitState::Inject(Injector& inject) {
    inject(_initializationManager);
}

void InitState::OnStart() {
    StartRoutine(Run());
}

Routine InitState::Run() {
    // A failing task ends the routine here, and the routine's failure goes to the log.
    co_await _initializationManager->Execute();
}

}  // namespace Game
