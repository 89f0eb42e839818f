#pragma once

#include "engine/scene/component.h"

class AppCallbacksProvider;

/// The scene's end of `AppCallbacksProvider`: it hears the engine's pause and quit and passes them on.
class AppCallbacksBehaviour final : public Component {
public:
    void SetController(AppCallbacksProvider* provider) { _provider = provider; }

    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    /// A service: it outlives every scene.
    AppCallbacksProvider* _provider = nullptr;
};
