/*
 * Answers lookups from maps that are built on the first call and then kept, so later changes to
 * the lists are not seen. Where a key is listed twice, `emplace` keeps the first entry.
 */
#include "services/audio/audio_config.h"

namespace Game::Audio {

DefaultAudioTrack* UiSoundsConfig::Get(UiSoundType type) {
    if (!_cache) {
        _cache.emplace();
        for (const auto& sound : sounds) _cache->emplace(sound.Type, sound.Clip);
    }
    auto found = _cache->find(type);
    return found == _cache->end() ? nullptr : found->second;
}

const std::string* AudioConfig::GetMixerParameter(AudioTrackGroup group) {
    if (!_mixerParams) {
        _mixerParams.emplace();
        for (const auto& entry : MixerGroups) _mixerParams->emplace(entry.Group, entry.VolumeParameter);
    }
    auto found = _mixerParams->find(group);
    return found == _mixerParams->end() ? nullptr : &found->second;
}

}  // namespace Game::Audio
