#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"

/// The tree of groups that every sound goes through, starting at "Master". A group's volume can be exposed under a
/// parameter name, so settings speak of "MusicVolume" in decibels without knowing the tree. Groups are never removed:
/// a pointer to one is good for the mixer's life.
class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;

    AudioMixerGroup& Master() { return *_groups.front(); }
    /// Under the master when no parent is given. Names are unique among siblings; adding one again returns it.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    /// By name ("Music") or path from the top ("Master/Music"); null when there is none.
    AudioMixerGroup* FindGroup(std::string_view nameOrPath) const;
    /// Every group whose path ends in `subPath`, in the order they were added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    /// Names the group's volume; one name for one group.
    void ExposeVolume(AudioMixerGroup& group, std::string parameter);
    /// False, with a warning, when no parameter has that name. The value is clamped to the group's range.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Back to 0 dB.
    bool ClearFloat(std::string_view parameter);

private:
    AudioMixerGroup* GroupOf(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::pair<std::string, AudioMixerGroup*>> _parameters;
};
