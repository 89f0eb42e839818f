/*
 * Raises the transition's event with its target state, which an initialised StateMachine answers
 * by switching to it.
 */
#include "flow/startup/scene_states/transition.h"

#include "flow/startup/scene_states/state.h"

namespace Game::SceneStates {

void Transition::OnTriggered() {
    _triggered.Invoke(TargetState);
}

}  // namespace Game::SceneStates
