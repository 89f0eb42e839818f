#pragma once

#include "engine/scene/component.h"

class ICharacterSkinsManager;
class IKeysManager;
namespace Velmora::FSM {
class GameStateMachine;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Game::Installers {

/// Once the services are ready: gives a first launch its defaults and enters the game state machine's first state.
class GameBootstrap final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnStart() override;

private:
    Velmora::FSM::GameStateMachine* _gameStateMachine = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    IKeysManager* _keysManager = nullptr;
};

}  // namespace Game::Installers
