#include "common/fsm/state_machine.h"

namespace Velmora::FSM {

void StateMachine::AddState(IState& state) {
    const Type& type = Type::Of(typeid(state));
    if (!_states.try_emplace(&type, &state).second)
        throw DuplicateKeyException("A state of class " + type.Name() + " is registered already.");
}

IState& StateMachine::GetState(const Type& type) const {
    auto found = _states.find(&type);
    if (found == _states.end()) throw KeyNotFoundException("No state of class " + type.Name() + " is registered.");
    return *found->second;
}

Task<> StateMachine::Transition(const Type& type, Entry enter) {
    IState* previous = _currentState;
    IState& next = GetState(type);
    // Readers see the new state from here on, while the old one is still on its way out.
    _currentState = &next;
    if (previous) co_await previous->OnExit();
    co_await enter(next);
    _stateChanged.Invoke();
}

}  // namespace Velmora::FSM
