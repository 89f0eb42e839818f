#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CashDisplay;
class Button;
class IHapticFeedbackManager;
namespace Game::Settings {
class SettingsPanelControl;
}

/// The top bar: cash counter, key row and settings button.
class TopPanelControl : public Component {
public:
    static Ref<TopPanelControl> Instance() { return _instance; }

    void EnableCashDisplay();
    /// At the first tap: the key row in place of the settings button.
    void EnableKeyDisplay();
    void EnableSettingsButton();
    void OpenSettingsPanel();

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Ref<::CashDisplay> CashDisplay;
    Ref<SceneObject> KeyDisplay;
    Ref<Button> settingButton;
    Ref<Game::Settings::SettingsPanelControl> settingsPanelControl;

private:
    static inline Ref<TopPanelControl> _instance;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
