#include "flow/startup/scene_states/state_machine.h"

#include "common/events/observable_extensions.h"
#include "flow/startup/scene_states/state.h"
#include "flow/startup/scene_states/transition.h"

namespace Game::SceneStates {

using namespace Velmora::DisposableActions;

void StateMachine::Init() {
    if (_wasInit || _states.empty()) return;
    _currentState = _states.front();
    Ref<StateMachine> self = this;
    for (const Ref<State>& state : _states)
        for (const Ref<Transition>& transition : state->Transitions)
            _subscriptions.push_back(AddListener<Ref<State>>(transition->Triggered(), [self](const Ref<State>& next) {
                if (self) self->SwitchState(next);
            }));
    _currentState->OnEnter();
    _wasInit = true;
}

void StateMachine::SwitchState(Ref<State> nextState) {
    if (_currentState) _currentState->OnExit();
    // Without a target the state just left stays the one named current.
    if (!nextState) return;
    _currentState = std::move(nextState);
    _currentState->OnEnter();
}

void StateMachine::OnDestroy() {
    // Transitions that outlive the machine must not call into it.
    for (auto& subscription : _subscriptions) subscription->Dispose();
    _subscriptions.clear();
}

}  // namespace Game::SceneStates
