#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/update/updatable.h"

class Button;
class SceneObject;

namespace Game::BackButton {
class IBackButtonManager;
}

namespace GameUI {

/// What the back key opens during a running level: the game stands still until the player goes on or leaves to the
/// menu. It stops the game as one factor of the global time scale, so it leaves any other factor as it found it.
class ExitToMenuPopup final : public Component, public Dunmarrow::TimeManagement::ITimeScaleModifier {
public:
    Ref<SceneObject> popup;
    Ref<Button> _exitButton;
    Ref<Button> _continueButton;

    void Inject(Injector& inject) override;

    /// Freezes the game and takes the back key, which closes the popup again.
    void Show();
    void Hide();
    /// Hides, stops the looping sound and reloads the game scene.
    void ExitToMenu();

    bool IsShown() const;
    float TimeScale() const override { return 0; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
    Velmora::DisposableActions::CompositeDisposable _buttons;
    bool _freezing = false;
};

}  // namespace GameUI
