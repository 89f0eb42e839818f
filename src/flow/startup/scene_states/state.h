#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game::SceneStates {

class Transition;

/// A screen's state: its object shows while the state is current, and only then may its transitions fire.
class State : public Component {
public:
    /// Shows the object and enables the transitions.
    virtual void OnEnter();
    /// Hides the object and disables the transitions.
    virtual void OnExit();

    std::vector<Ref<Transition>> Transitions;
};

}  // namespace Game::SceneStates
