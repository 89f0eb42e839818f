#pragma once

#include <vector>

#include "common/fsm/state_machine.h"
#include "common/initialization/initializable_async.h"

namespace Velmora::FSM {

/// The application's state machine: it holds every state the container has bound, once the start-up list has
/// initialized it.
class GameStateMachine final : public StateMachine, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    /// Adds the states in binding order; a second call fails at the first state.
    Task<> Initialize() override;

private:
    std::vector<IState*> _states;
};

}  // namespace Velmora::FSM
