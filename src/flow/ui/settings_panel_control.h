#pragma once

#include <memory>

#include "common/events/composite_disposable.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Label;
class SceneObject;
class UiImage;

namespace Game::BackButton {
class IBackButtonManager;
}
namespace Analytics {
class IGameAnalytics;
}
class IHapticFeedbackManager;

namespace Game::Settings {

class ISettingsManager;
class SettingsSlider;

/// The settings popup: two volume sliders and the vibration, sound and consent switches. It sits on an object that
/// stays active; `popup` is what shows and hides, and `SettingsPanel` the body that pops in.
class SettingsPanelControl final : public Component {
public:
    /// How a switch shows its state.
    struct SwitchPicture {
        Color color = Colors::White;
        SharedTexture texture;
    };

    Ref<SceneObject> popup;
    Ref<SceneObject> SettingsPanel;
    Ref<UiImage> VibarationStateImage;
    Ref<Label> VibrationStateText;
    Ref<UiImage> AudioStateImage;
    Ref<Label> AudioStateText;
    Ref<UiImage> ConsentStateImage;
    Ref<Label> ConsentStateText;
    SwitchPicture OnImage;
    SwitchPicture OffImage;
    Ref<SettingsSlider> _musicVolume;
    Ref<SettingsSlider> _sfxVolume;

    void Inject(Injector& inject) override;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void OnHapticButtonPressed();
    void OnAudioButtonPressed();
    void ConsentButtonActivity(bool Verified);

    bool IsOpen() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowState(UiImage* image, Label* text, bool on) const;

    Analytics::IGameAnalytics* _analytics = nullptr;
    ISettingsManager* _settingsManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
    Velmora::DisposableActions::CompositeDisposable _sliderSubscriptions;
};

}  // namespace Game::Settings
