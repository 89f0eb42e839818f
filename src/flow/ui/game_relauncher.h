#pragma once

namespace Game::UI {

/// Reloads the game scene set, which starts the current level again from the home overlay.
class IGameRelauncher {
public:
    virtual ~IGameRelauncher() = default;
    virtual void LaunchGame(bool allowSceneActivation) = 0;
};

}  // namespace Game::UI
