#pragma once

#include <functional>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "platform/window/device_feedback.h"

class IVibrationSettings;

enum class ImpactType { Heavy = 0, Medium = 1, Light = 2 };

/// The game's short buzzes, felt only while the player has vibration on.
class IHapticFeedbackManager {
public:
    virtual ~IHapticFeedbackManager() = default;
    virtual void SetHapticImpact(ImpactType type) = 0;
    /// Turns vibration off when it is on and on when it is off; the settings keep it.
    virtual void ToggleHapticFeedbackStatus() = 0;
};

/// Plays the device's heavy, medium and light impacts after asking the settings whether vibration is on.
class HapticFeedbackManager final : public Object, public IHapticFeedbackManager, public IInitializableAsync {
public:
    using Vibrator = std::function<void(HapticImpact)>;

    /// The device's own vibration unless another is given.
    explicit HapticFeedbackManager(Vibrator vibrator = DeviceFeedback::Vibrate);

    void Inject(Injector& inject) override;
    /// Nothing to wait for.
    Task<> Initialize() override;

    void SetHapticImpact(ImpactType type) override;
    void ToggleHapticFeedbackStatus() override;

private:
    Vibrator _vibrator;
    IVibrationSettings* _settingsManager = nullptr;
};
