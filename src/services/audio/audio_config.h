#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/audio/audio_track.h"
#include "services/configs/config.h"

namespace Game::Audio {

enum class UiSoundType { None = 0, ButtonClick = 1, WindowOpen = 2, WindowClose = 3, ToggleOn = 4, ToggleOff = 5 };
BOOST_DESCRIBE_ENUM(UiSoundType, None, ButtonClick, WindowOpen, WindowClose, ToggleOn, ToggleOff)

struct UiSoundData {
    UiSoundType Type = UiSoundType::None;
    DefaultAudioTrack* Clip = nullptr;

    BOOST_DESCRIBE_CLASS(UiSoundData, (), (Type, Clip), (), ())
};

/// The sounds of the user interface by kind.
class UiSoundsConfig {
public:
    /// Null for a kind without a sound.
    DefaultAudioTrack* Get(UiSoundType type);

    std::vector<UiSoundData> sounds;

    BOOST_DESCRIBE_CLASS(UiSoundsConfig, (), (sounds), (), ())

private:
    std::optional<std::map<UiSoundType, DefaultAudioTrack*>> _cache;
};

/// Which exposed mixer parameter sets the volume of a group.
struct MixerGroupData {
    AudioTrackGroup Group = AudioTrackGroup::None;
    std::string VolumeParameter;

    BOOST_DESCRIBE_CLASS(MixerGroupData, (), (Group, VolumeParameter), (), ())
};

/// The audio manager's settings.
class AudioConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// The name of a group's volume parameter, the first listed for it; null when none is.
    const std::string* GetMixerParameter(AudioTrackGroup group);

    /// Sounds go through the engine's mixer; without it group volumes scale the sources themselves.
    bool UseMixer = true;
    std::vector<MixerGroupData> MixerGroups;
    UiSoundsConfig UiSounds;

    BOOST_DESCRIBE_CLASS(AudioConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (UseMixer, MixerGroups, UiSounds), (), ())

private:
    std::optional<std::map<AudioTrackGroup, std::string>> _mixerParams;
};

}  // namespace Game::Audio
