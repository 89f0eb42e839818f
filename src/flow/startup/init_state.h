#pragma once

#include "engine/scene/component.h"

class IInitializationManager;

namespace Game {

/// Starts the start-up list when the first scene wakes.
class InitState final : public Component {
public:
    void Inject(Injector& inject) override;
    void OnStart() override;

private:
    Routine Run();

    IInitializationManager* _initializationManager = nullptr;
};

}  // namespace Game
