/*
 * Registers the injected states with the base machine, so `Inject` has to run before `Initialize`.
 */
#include "common/fsm/game_state_machine.h"

#include "engine/inject/injector.h"

namespace Velmora::FSM {

void GameStateMachine::Inject(Injector& inject) {
    StateMachine::Inject(inject);
    inject(_states);
}

Task<> GameStateMachine::Initialize() {
    for (IState* state : _states) AddState(*state);
    co_return;
}

}  // namespace Velmora::FSM
