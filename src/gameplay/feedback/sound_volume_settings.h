#pragma once

/// The two volumes the player keeps in the settings, 0 to 1, which the sound player applies when it starts.
class ISoundVolumeSettings {
public:
    virtual ~ISoundVolumeSettings() = default;
    virtual float MusicVolume() = 0;
    virtual float SfxVolume() = 0;
};
