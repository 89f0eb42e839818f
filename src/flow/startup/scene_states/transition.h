#pragma once

#include "common/events/disposable_action.h"
#include "engine/scene/component.h"

namespace Game::SceneStates {

class State;

/// A way out of a state. A subclass decides when it fires, and fires only while it is enabled.
class Transition : public Component {
public:
    /// With the state to go to; an empty one leaves the current state for none.
    Velmora::DisposableActions::DisposableAction<Ref<State>>& Triggered() { return _triggered; }

    /// Raises `Triggered` with `TargetState`.
    void OnTriggered();

    Ref<State> TargetState;

private:
    Velmora::DisposableActions::DisposableAction<Ref<State>> _triggered;
};

}  // namespace Game::SceneStates
