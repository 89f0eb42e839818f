#pragma once

#include <memory>
#include <vector>

#include "common/events/observer.h"
#include "common/factory/singleton.h"

namespace Game::SceneStates {

class State;

/// Switches between the states of a screen built in the scene: the first state is where it starts, and every
/// transition of every state names the next. One machine exists at a time, kept across scene loads.
class StateMachine : public Singleton<StateMachine> {
public:
    /// Listens to every transition and enters the first state; once only, and not while there are no states.
    void Init();
    /// Leaves the current state and enters the next one, if any.
    void SwitchState(Ref<State> nextState);

    Ref<State> CurrentState() const { return _currentState; }

    void OnDestroy() override;

protected:
    StateMachine() = default;

    std::vector<Ref<State>> _states;

private:
    Ref<State> _currentState;
    std::vector<std::shared_ptr<Velmora::DisposableActions::IObserver<Ref<State>>>> _subscriptions;
    bool _wasInit = false;
};

}  // namespace Game::SceneStates
