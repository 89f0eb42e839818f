/*
 * Fills the type registry with the start-up classes: the scene loader and its config, the game
 * state machine with its first state, the loading screen's components and the states of screens
 * built in a scene.
 */
#include "flow/startup/register_startup_types.h"

#include "common/fsm/game_state_machine.h"
#include "engine/reflect/type_registry.h"
#include "flow/startup/bootstrap_state.h"
#include "flow/startup/game_bootstrap.h"
#include "flow/startup/init_state.h"
#include "flow/startup/loading_bar.h"
#include "flow/startup/loading_city_picture.h"
#include "flow/startup/loading_screen.h"
#include "flow/startup/loading_text_suffix_animation.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "flow/startup/scene_states/state.h"
#include "flow/startup/scene_states/state_machine.h"
#include "flow/startup/scene_states/transition.h"

namespace Startup {

void RegisterTypes() {
    TypeRegistry::Add<Scripts::Scenes::SceneConfig>();
    TypeRegistry::Add<Scripts::Scenes::SceneManager>();
    TypeRegistry::Add<BootstrapState>();
    // The start-up list starts the state machine by this name, after the states are bound.
    TypeRegistry::Add<Velmora::FSM::GameStateMachine>();
    // These two components set the start-up going: InitState runs the start-up list, and
    // GameBootstrap enters the state machine's first state.
    TypeRegistry::Add<Game::Installers::GameBootstrap>();
    TypeRegistry::Add<Game::InitState>();
    TypeRegistry::Add<LoadingScreen>();
    TypeRegistry::Add<LoadingBar>();
    TypeRegistry::Add<LoadingCityPicture>();
    TypeRegistry::Add<Game::LoadingTextSuffixAnimation>();
    // These three work together: a State enables its Transitions while it is current, and a
    // Transition's event tells the StateMachine which State comes next.
    TypeRegistry::Add<Game::SceneStates::State>();
    TypeRegistry::Add<Game::SceneStates::Transition>();
    TypeRegistry::Add<Game::SceneStates::StateMachine>();
}

}  // namespace Startup
