#pragma once

#include <memory>
#include <string>
#include <vector>

/// A bus of the mixer: the sources sent to it, and the groups below it, are scaled by its volume and by those of the
/// groups above it.
class AudioMixerGroup {
public:
    /// Volumes are kept in this range; the bottom is silence.
    static constexpr float SilentDb = -80;
    static constexpr float LoudestDb = 20;

    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : _name(std::move(name)), _parent(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    /// From the top: "Master/Music".
    std::string Path() const;
    AudioMixerGroup* Parent() const { return _parent; }

    float VolumeDb() const { return _volumeDb; }
    /// Clamped to `SilentDb`..`LoudestDb`.
    void SetVolumeDb(float decibels);
    /// The linear gain of this group and those above it together.
    float Gain() const;

    static float DbToGain(float decibels);
    /// `SilentDb` for 0 and below.
    static float GainToDb(float gain);

private:
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0;
};
