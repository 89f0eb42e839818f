#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/reflect/describe.h"
#include "services/configs/config.h"

class AudioClip;

namespace Game::Audio {

/// Also the name of the mixer group its sounds go through.
enum class AudioTrackGroup { None = 0, Music = 1, Sound = 2, Sfx = 3, UI = 4, Voice = 5, Ambient = 6 };
BOOST_DESCRIBE_ENUM(AudioTrackGroup, None, Music, Sound, Sfx, UI, Voice, Ambient)

enum class TrackRolloff { Logarithmic = 0, Linear = 1 };

/// A sound and how to play it. Clips are made in code, so content hands them to the track.
class AudioTrack : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    ~AudioTrack() override = 0;

    /// Read once a play: a randomised track picks anew each time.
    virtual std::shared_ptr<const AudioClip> Clip() = 0;

    AudioTrackGroup group = AudioTrackGroup::None;
    /// Linear, 0 to 1.
    float volume = 1;
    /// 0 is flat, 1 fully placed in the world.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 135;
    TrackRolloff rolloffMode = TrackRolloff::Linear;

    BOOST_DESCRIBE_CLASS(AudioTrack, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (group, volume, spatialBlend, minDistance, maxDistance, rolloffMode), (), ())
};
inline AudioTrack::~AudioTrack() = default;

class DefaultAudioTrack final : public AudioTrack {
public:
    std::shared_ptr<const AudioClip> Clip() override { return clip; }

    std::shared_ptr<const AudioClip> clip;

    BOOST_DESCRIBE_CLASS(DefaultAudioTrack, (AudioTrack), (), (), ())
};

/// One of several clips, never the same twice in a row: with two they alternate.
class RandomizedAudioTrack final : public AudioTrack {
public:
    std::shared_ptr<const AudioClip> Clip() override;

    /// At least two different clips when there are two or more.
    std::vector<std::shared_ptr<const AudioClip>> clips;

    BOOST_DESCRIBE_CLASS(RandomizedAudioTrack, (AudioTrack), (), (), ())

private:
    std::vector<std::shared_ptr<const AudioClip>> _buffer;
    bool _filled = false;
    std::shared_ptr<const AudioClip> _previous;
    /// Its own: which clip sounds only decorates, so it never changes a run's rules.
    RandomGenerator _random{0x50a4d};
};

}  // namespace Game::Audio
