#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound_emitter.h"

class AudioClip;
class Voice;

/// Plays a clip from its object: once or looping, at its volume and pitch, placed in the world as far as its spatial
/// blend says; a stereo clip keeps its own left and right, and its place only sets how loud it is. One-shots play over
/// it and over each other. Disabling the source stops everything it plays.
class AudioSource final : public SoundEmitter {
public:
    /// The most one-shots a source plays at once; the oldest makes way.
    static constexpr int MostOneShots = 16;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops what the old clip was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Starts the clip when the source becomes live.
    bool playOnEnable = false;

    /// From the start, or from the set time; a warning on a source that is not live.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once, beside the source's own clip and any other one-shots, at `volumeScale` times the volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    /// The clip or a one-shot is sounding.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// Changes with every `Play`, `Stop` and clip: code that waited can tell whether the sound it started is still
    /// the one this source plays before it touches it.
    std::uint64_t Playback() const { return _playback; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Refresh() override;

private:
    Voice& MainVoice();

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _startTime = 0;
    std::uint64_t _playback;
    std::unique_ptr<Voice> _voice;
    std::vector<std::unique_ptr<Voice>> _oneShots;
};
