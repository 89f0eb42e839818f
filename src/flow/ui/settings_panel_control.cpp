/*
 * Connects the popup's controls to the settings, the sound player, analytics and the back key. A
 * slider movement goes through its listeners to the settings and, if there is one, the sound
 * player, while analytics hears only of the committed value. Vibration is read from and written to
 * the settings, but the sound switch is kept by the sound player, and the consent switch only
 * displays what it is told. Opening redraws the vibration and sound switches and subscribes to the
 * back key; closing ends that subscription.
 */
#include "flow/ui/settings_panel_control.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/settings_interfaces.h"
#include "flow/ui/settings_slider.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "monetization/analytics/game_analytics_interfaces.h"

namespace Game::Settings {

using namespace Velmora::DisposableActions;

namespace {

constexpr float PopSeconds = 0.25f;

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void SettingsPanelControl::Inject(Injector& inject) {
    inject(_settingsManager, _backButtonManager);
    // Analytics and haptics may be absent, so each use tests them; the settings and the back
    // button manager are required.
    inject.Optional(_analytics);
    inject.Optional(_hapticFeedbackManager);
}

void SettingsPanelControl::OnCreate() {
    // Listening has to come before the `Initialize` calls below, because those report the starting
    // volume through the same event. With nothing saved, the music slider starts at 0.5, and the
    // listener stores that 0.5 and passes it to the sound player.
    if (_musicVolume) {
        AddTo(AddListener<float>(_musicVolume->OnValueChanged,
                                 [this](float value) {
                                     _settingsManager->SetMusicVolume(value);
                                     if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance())
                                         sound->SetMusicVolume(value);
                                 }),
              _sliderSubscriptions);
        // One movement raises the change event three times, so analytics hangs on the commit
        // event, which comes once per press.
        AddTo(AddListener<float>(_musicVolume->OnValueCommitted,
                                 [this](float) {
                                     if (_analytics) _analytics->Settings("music_volume_changed");
                                 }),
              _sliderSubscriptions);
    }
    if (_sfxVolume) {
        AddTo(AddListener<float>(_sfxVolume->OnValueChanged,
                                 [this](float value) {
                                     _settingsManager->SetSfxVolume(value);
                                     if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance())
                                         sound->SetSfxVolume(value);
                                 }),
              _sliderSubscriptions);
        AddTo(AddListener<float>(_sfxVolume->OnValueCommitted,
                                 [this](float) {
                                     if (_analytics) _analytics->Settings("sfx_volume_changed");
                                 }),
              _sliderSubscriptions);
    }
    // The sliders report what they show, so from here on both volumes are stored explicitly.
    if (_musicVolume) _musicVolume->Initialize(_settingsManager->MusicVolume());
    if (_sfxVolume) _sfxVolume->Initialize(_settingsManager->SfxVolume());
}

void SettingsPanelControl::OnDestroy() {
    // The listeners capture `this`, so none may outlive the panel, including the back key one when
    // the panel is destroyed while open.
    _backButtonDisposable.Dispose();
    _sliderSubscriptions.Dispose();
}

bool SettingsPanelControl::IsOpen() const {
    return popup && popup->ActiveSelf();
}

void SettingsPanelControl::ShowState(UiImage* image, Label* text, bool on) const {
    const SwitchPicture& picture = on ? OnImage : OffImage;
    if (image) {
        image->color = picture.color;
        image->texture = picture.texture;
    }
    if (text) text->SetText(Upper(on ? "On" : "off"));
}

void SettingsPanelControl::OpenSettingsPanel() {
    if (_analytics) _analytics->OpenWindow("settings");
    ShowState(VibarationStateImage.Get(), VibrationStateText.Get(), _settingsManager->VibrationEnabled());
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance())
        ShowState(AudioStateImage.Get(), AudioStateText.Get(), sound->AudioEnabled());
    if (SettingsPanel) {
        // Shrunk before the popup is activated, so the body doesn't show at full size first; the
        // tween then overshoots 1 and settles there.
        SettingsPanel->SetLocalScale(0);
        Tweens::Scale(*SettingsPanel, 1, PopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    if (popup) popup->SetActive(true);
    // Opened twice, it still answers the back key once.
    _backButtonDisposable.Dispose();
    // Relies on the disposable taking new entries after `Dispose`. A back press closes the panel,
    // so the callback disposes its own subscription while running.
    AddTo(AddListener(*_backButtonManager, [this] { CloseSettingsPanel(); }), _backButtonDisposable);
}

void SettingsPanelControl::CloseSettingsPanel() {
    _backButtonDisposable.Dispose();
    if (popup) popup->SetActive(false);
}

void SettingsPanelControl::OnHapticButtonPressed() {
    if (_settingsManager->VibrationEnabled()) {
        _settingsManager->SetVibrationEnabled(false);
        ShowState(VibarationStateImage.Get(), VibrationStateText.Get(), false);
        if (_analytics) _analytics->Settings("vibration_off");
    } else {
        _settingsManager->SetVibrationEnabled(true);
        ShowState(VibarationStateImage.Get(), VibrationStateText.Get(), true);
        // Felt, since vibration is on now.
        if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
        if (_analytics) _analytics->Settings("vibration_on");
    }
}

void SettingsPanelControl::OnAudioButtonPressed() {
    Ref<AudioManagerOld> sound = AudioManagerOld::Instance();
    // Without a sound player there is no state to flip, so the picture stays and nothing is
    // reported.
    if (!sound) return;
    const bool enabled = sound->ToggleAudioState();
    ShowState(AudioStateImage.Get(), AudioStateText.Get(), enabled);
    if (_analytics) _analytics->Settings(enabled ? "sound_on" : "sound_off");
}

// Display only: nothing is stored or reported, and opening the panel does not refresh this switch,
// so the caller must call again when consent changes.
void SettingsPanelControl::ConsentButtonActivity(bool Verified) {
    ShowState(ConsentStateImage.Get(), ConsentStateText.Get(), Verified);
}

}  // namespace Game::Settings
