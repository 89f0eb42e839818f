/*
 * Lets vibration through only while the player's setting allows it, mapping the game's impact type
 * to the device's before calling the stored function. Until Inject has supplied the settings, both
 * impacts and toggling do nothing.
 */
#include "gameplay/car/haptic_feedback_manager.h"

#include "engine/inject/injector.h"
#include "gameplay/feedback/vibration_settings.h"

HapticFeedbackManager::HapticFeedbackManager(Vibrator vibrator) : _vibrator(std::move(vibrator)) {}

void HapticFeedbackManager::Inject(Injector& inject) {
    inject(_settingsManager);
}

Task<> HapticFeedbackManager::Initialize() {
    return CompletedTask();
}

void HapticFeedbackManager::SetHapticImpact(ImpactType type) {
    if (!_settingsManager || !_settingsManager->VibrationEnabled()) return;
    // Any value that is neither heavy nor medium is a light tap.
    const HapticImpact impact = type == ImpactType::Heavy    ? HapticImpact::Heavy
                                : type == ImpactType::Medium ? HapticImpact::Medium
                                                             : HapticImpact::Light;
    // Calling an empty std::function throws, so a manager built with one stays silent instead.
    if (_vibrator) _vibrator(impact);
}

void HapticFeedbackManager::ToggleHapticFeedbackStatus() {
    if (_settingsManager) _settingsManager->SetVibrationEnabled(!_settingsManager->VibrationEnabled());
}
