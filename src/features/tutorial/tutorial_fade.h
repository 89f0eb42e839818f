#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Game::UI::Components {
class FadeGroup;
}

/// The layer that dims the whole screen under an element a tutorial has raised.
class TutorialFade final : public Component {
public:
    void OnCreate() override;
    void Show();
    void Hide();

private:
    Ref<Game::UI::Components::FadeGroup> _fadeGroup;
};
