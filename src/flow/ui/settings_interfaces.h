#pragma once

#include <variant>

#include "gameplay/feedback/sound_volume_settings.h"
#include "gameplay/feedback/vibration_settings.h"

namespace Game::Settings {

enum class SettingsParameterType { None = 0, VibrationEnabled = 1, MusicVolume = 2, SfxVolume = 3 };

/// A setting's value as the settings hand it out: a bool for vibration, a 32-bit float for the volumes, nothing for
/// a type that is no setting. A double is accepted too, as older records carry them.
using SettingValue = std::variant<std::monostate, bool, float, double>;

/// The player's three settings: vibration, music volume and effects volume (both 0 to 1). Absent values read as the
/// defaults; every change marks the record dirty, also one that changes nothing. The haptics and the sound player
/// see it through the parts they read.
class ISettingsManager : public IVibrationSettings, public ISoundVolumeSettings {
public:
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSfxVolume(float volume) = 0;
    /// With the defaults applied; nothing for `None` and any other value of the type.
    virtual SettingValue GetParameterValue(SettingsParameterType type) = 0;
};

}  // namespace Game::Settings
