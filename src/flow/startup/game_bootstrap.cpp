/*
 * Prepares a first launch and then hands control to the game state machine. The defaults come
 * before the state is entered, because BootstrapState starts launching the game as soon as it is
 * entered.
 */
#include "flow/startup/game_bootstrap.h"

#include "collection/skins/character_skins_manager.h"
#include "common/fsm/game_state_machine.h"
#include "engine/inject/injector.h"
#include "flow/startup/bootstrap_state.h"
#include "gameplay/pickups/keys_manager.h"
#include "persistence/save/progress_interfaces.h"

namespace Game::Installers {

void GameBootstrap::Inject(Injector& inject) {
    inject(_gameStateMachine, _characterSkinsManager, _progressManager, _keysManager);
}

void GameBootstrap::OnStart() {
    // Later launches skip this block, so the saved selection and key progress are not reset.
    if (_progressManager->FirstLaunch()) {
        // The starter cab is cash car 0.
        _characterSkinsManager->Unlock(CharacterSkinsManager::CashChar, 0);
        _characterSkinsManager->SetSelected(CharacterSkinsManager::CashChar, 0);
        _keysManager->ResetAndRollNextKeyGrabIndex(1);
    }
    _gameStateMachine->Enter<BootstrapState>();
}

}  // namespace Game::Installers
