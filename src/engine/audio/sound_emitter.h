#pragma once

#include <string_view>

#include "engine/audio/spatial_settings.h"
#include "engine/scene/component.h"

class AudioMixerGroup;

/// What every component that makes sound shares: how loud it is, which mixer group it goes through and how it sits
/// in the world. Changes are heard at once.
class SoundEmitter : public Component {
public:
    float Volume() const { return _volume; }
    /// Linear, clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// 1 is as recorded; 2 an octave up, twice as fast.
    void SetPitch(float pitch);

    /// The master group when none was set.
    AudioMixerGroup& Output() const;
    void SetOutput(AudioMixerGroup* group);
    /// The mixer's group of that name or path; a warning and the master group when there is none.
    void SetOutput(std::string_view group);

    const SpatialSettings& Spatial() const { return _spatial; }
    void SetSpatial(const SpatialSettings& spatial);
    void SetSpatialBlend(float blend);

    /// The pitch the device plays at; a sound that makes its own pitch keeps this at 1.
    virtual float DevicePitch() const { return _pitch; }

protected:
    /// Hands the new settings to whatever is sounding.
    virtual void Refresh() = 0;

private:
    float _volume = 1;
    float _pitch = 1;
    AudioMixerGroup* _output = nullptr;
    SpatialSettings _spatial;
};
