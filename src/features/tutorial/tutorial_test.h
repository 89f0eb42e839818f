#pragma once

#include "engine/scene/component.h"

class ITutorialManager;
class TutorialConfig;

/// Plays one tutorial by hand, to try it out.
class TutorialTest final : public Component {
public:
    TutorialConfig* config = nullptr;

    void Inject(Injector& inject) override;
    void Execute();

private:
    ITutorialManager* _tutorialManager = nullptr;
};
