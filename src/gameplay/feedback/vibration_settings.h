#pragma once

/// The player's vibration switch, kept in the settings; the haptics ask it before every buzz.
class IVibrationSettings {
public:
    virtual ~IVibrationSettings() = default;
    virtual bool VibrationEnabled() = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
};
