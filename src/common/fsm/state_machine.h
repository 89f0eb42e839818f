#pragma once

#include <concepts>
#include <functional>
#include <unordered_map>
#include <utility>

#include "common/events/disposable_action.h"
#include "common/fsm/state.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Velmora::FSM {

/// States registered once under their classes and entered by class. A transition makes its target current at once,
/// then awaits the old state's exit and the new one's entry, and announces the change last. Transitions are not
/// queued: one that starts while another awaits runs at once. The caller gets nothing to await; a failure goes to the
/// log of failures nobody awaited.
class StateMachine : public Object {
public:
    /// Once each transition has ended.
    DisposableActions::DisposableAction<>& StateChanged() { return _stateChanged; }
    /// Null until the first transition.
    IState* CurrentState() const { return _currentState; }

    /// Under the state's own class; a second state of that class is a `DuplicateKeyException`.
    void AddState(IState& state);

    /// Nothing happens when a `TState` is current already.
    template <std::derived_from<IDefaultState> TState>
    void Enter() {
        if (dynamic_cast<TState*>(_currentState)) return;
        (void)Transition(TypeOf<TState>(), [](IState& state) { return dynamic_cast<TState&>(state).OnEnter(); });
    }

    /// The argument only names the class: the state entered is the one registered for `TState`.
    template <std::derived_from<IDefaultState> TState>
    void Enter(const TState& /*state*/) {
        Enter<TState>();
    }

    /// Nothing happens when a `TState` is current already, whatever payload it was entered with.
    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(TPayload payload) {
        if (dynamic_cast<TState*>(_currentState)) return;
        (void)Transition(TypeOf<TState>(), [payload = std::move(payload)](IState& state) {
            return static_cast<IPayloadState<TPayload>&>(dynamic_cast<TState&>(state)).OnEnter(payload);
        });
    }

private:
    using Entry = std::function<Task<>(IState&)>;

    /// The state registered under exactly that class; a `KeyNotFoundException` when there is none.
    IState& GetState(const Type& type) const;
    Task<> Transition(const Type& type, Entry enter);

    DisposableActions::DisposableAction<> _stateChanged;
    IState* _currentState = nullptr;
    std::unordered_map<const Type*, IState*> _states;
};

}  // namespace Velmora::FSM
