/*
 * Switches a state's object and its transitions together, skipping empty entries. StateMachine
 * exits the old state before entering the next, so a transition listed in both ends up enabled.
 */
#include "flow/startup/scene_states/state.h"

#include "engine/scene/scene_object.h"
#include "flow/startup/scene_states/transition.h"

namespace Game::SceneStates {

void State::OnEnter() {
    Owner().SetActive(true);
    for (const Ref<Transition>& transition : Transitions)
        if (transition) transition->SetEnabled(true);
}

void State::OnExit() {
    Owner().SetActive(false);
    for (const Ref<Transition>& transition : Transitions)
        if (transition) transition->SetEnabled(false);
}

}  // namespace Game::SceneStates
