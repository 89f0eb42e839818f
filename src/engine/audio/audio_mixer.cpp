/*
 * Keeps groups and parameter names in two lists, searched front to back. The master is made first
 * and has no parent, so it stays at the front, where `Master` finds it. Parameters hold plain
 * pointers, which stay good as the list grows because each group has its own allocation.
 */
#include "engine/audio/audio_mixer.h"

#include <stdexcept>

#include "engine/core/log.h"

AudioMixer::AudioMixer() {
    _groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (!parent) parent = &Master();
    // The same name may be used under different parents; only a match on both returns the group
    // already there.
    for (const auto& group : _groups)
        if (group->Parent() == parent && group->Name() == name) return *group;
    return *_groups.emplace_back(std::make_unique<AudioMixerGroup>(std::move(name), parent));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view nameOrPath) const {
    // When two branches use one name, the group added first wins; a full path tells them apart.
    for (const auto& group : _groups)
        if (group->Name() == nameOrPath || group->Path() == nameOrPath) return group.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups) {
        std::string path = group->Path();
        // A match must begin after a slash: "Music" finds "Master/Music" but not
        // "Master/OldMusic". Equal paths are settled first, so the index below never falls before
        // the start of the string.
        if (path == subPath || (path.ends_with(subPath) && path[path.size() - subPath.size() - 1] == '/'))
            found.push_back(group.get());
    }
    return found;
}

void AudioMixer::ExposeVolume(AudioMixerGroup& group, std::string parameter) {
    for (auto& [name, target] : _parameters)
        if (name == parameter) {
            if (target != &group)
                throw std::invalid_argument("Mixer parameter \"" + parameter + "\" names another group");
            return;
        }
    _parameters.emplace_back(std::move(parameter), &group);
}

AudioMixerGroup* AudioMixer::GroupOf(std::string_view parameter) const {
    for (const auto& [name, group] : _parameters)
        if (name == parameter) return group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = GroupOf(parameter);
    if (!group) {
        Log::Warning("The mixer has no parameter \"{}\"", parameter);
        return false;
    }
    group->SetVolumeDb(decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (AudioMixerGroup* group = GroupOf(parameter)) return group->VolumeDb();
    return std::nullopt;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    AudioMixerGroup* group = GroupOf(parameter);
    if (group) group->SetVolumeDb(0);
    return group != nullptr;
}
