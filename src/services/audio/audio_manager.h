#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "common/utility/pool.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "services/audio/audio_config.h"
#include "services/audio/audio_track.h"

class AudioListener;
class AudioMixer;
class AudioSource;
class SceneObject;

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Game::Audio {

/// What a caller holds of a sound it started. Once the sound has stopped the handle goes back to the manager and is
/// handed out again, so drop it then.
class IAudioSourceHandle {
public:
    virtual ~IAudioSourceHandle() = default;
    virtual int Id() const = 0;
    /// Null while idle.
    virtual AudioTrack* Track() const = 0;
};

/// Plays tracks on pooled sources, with fades, a replay cooldown per track and group volumes. Durations are seconds;
/// NaN means none (no fade, no cooldown).
class IAudioManager {
public:
    static constexpr float NoTime = std::numeric_limits<float>::quiet_NaN();

    virtual ~IAudioManager() = default;

    /// Waits `delay` seconds of game time first; a cancelled token plays nothing.
    virtual Task<IAudioSourceHandle*> PlayLoopDelayed(AudioTrack& track, float delay, float fadeDuration = NoTime,
                                                      Ease fadeEase = Ease::Linear, CancellationToken token = {}) = 0;
    virtual IAudioSourceHandle* PlayLoop(AudioTrack& track, float fadeDuration = NoTime,
                                         Ease fadeEase = Ease::Linear) = 0;
    virtual Task<IAudioSourceHandle*> PlayOnceDelayed(AudioTrack& track, float delay, float fadeDuration = NoTime,
                                                      Ease fadeEase = Ease::Linear, float cooldown = NoTime,
                                                      float pitch = 1, CancellationToken token = {}) = 0;
    /// Null, playing nothing, while the track's last start is less than `cooldown` seconds of game time ago. The sound
    /// stops by itself when its clip ends, in real time.
    virtual IAudioSourceHandle* PlayOnce(AudioTrack& track, float fadeDuration = NoTime, Ease fadeEase = Ease::Linear,
                                         float cooldown = NoTime, float pitch = 1) = 0;
    /// `delay` is a replay cooldown, as for `PlayOnce`.
    virtual IAudioSourceHandle* PlayUISound(UiSoundType type, float fadeDuration = NoTime, Ease fadeEase = Ease::Linear,
                                            float delay = NoTime, float pitch = 1) = 0;
    /// Done once the sound has faded and stopped; a handle that is no longer playing finishes at once.
    virtual Task<> Stop(IAudioSourceHandle* handle, float fadeDuration = NoTime, Ease fadeEase = Ease::Linear) = 0;
    /// One sound after another, each fade waited for.
    virtual Task<> StopGroup(AudioTrackGroup group, float fadeDuration = NoTime, Ease fadeEase = Ease::Linear) = 0;
    /// 0 to 1: a mixer parameter in decibels, or without a mixer the sources' volumes.
    virtual void SetGroupVolume(AudioTrackGroup group, float value) = 0;
    virtual void SetHeightAudioListener(float height) = 0;
};

class AudioManager final : public Object, public IAudioManager, public IInitializableAsync {
public:
    static constexpr float MinDb = -80;

    AudioManager();
    ~AudioManager() override;

    void Inject(Injector& inject) override;
    /// Reads the single `AudioConfig` and makes the objects "Audio Sources" and "Audio Listener", kept across scenes.
    /// With the mixer, every group's sounds go under the mixer groups whose volumes "MusicVolume" and "SfxVolume" name.
    Task<> Initialize() override;

    Task<IAudioSourceHandle*> PlayLoopDelayed(AudioTrack& track, float delay, float fadeDuration, Ease fadeEase,
                                              CancellationToken token) override;
    IAudioSourceHandle* PlayLoop(AudioTrack& track, float fadeDuration, Ease fadeEase) override;
    Task<IAudioSourceHandle*> PlayOnceDelayed(AudioTrack& track, float delay, float fadeDuration, Ease fadeEase,
                                              float cooldown, float pitch, CancellationToken token) override;
    IAudioSourceHandle* PlayOnce(AudioTrack& track, float fadeDuration, Ease fadeEase, float cooldown,
                                 float pitch) override;
    IAudioSourceHandle* PlayUISound(UiSoundType type, float fadeDuration, Ease fadeEase, float delay,
                                    float pitch) override;
    Task<> Stop(IAudioSourceHandle* handle, float fadeDuration, Ease fadeEase) override;
    Task<> StopGroup(AudioTrackGroup group, float fadeDuration, Ease fadeEase) override;
    void SetGroupVolume(AudioTrackGroup group, float value) override;
    void SetHeightAudioListener(float height) override;

    /// The source a handle plays on, for tests and effects.
    AudioSource& SourceOf(const IAudioSourceHandle& handle) const;
    int ActiveCount() const { return int(_audioSourceHandles.size()); }
    int SourceCount() const { return int(_handles.size()); }

private:
    class AudioSourceHandle;

    AudioSourceHandle& Prepare(AudioTrack& track, float fadeDuration, Ease fadeEase);
    IAudioSourceHandle* PlayOnce(AudioTrack& track, float fadeDuration, Ease fadeEase, float cooldown, float pitch,
                                 bool unscaledTimer);
    Task<> StopHandle(AudioSourceHandle* handle, float fadeDuration, Ease fadeEase);
    float GroupVolume(AudioTrackGroup group) const;
    void RouteGroups();

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    AudioConfig* _audioConfig = nullptr;
    AudioMixer* _mixer = nullptr;
    Ref<SceneObject> _audioSourceParent;
    Ref<AudioListener> _audioListener;
    std::vector<std::unique_ptr<AudioSourceHandle>> _handles;
    std::unique_ptr<Velmora::Utility::Pooling::Pool<AudioSourceHandle*>> _audioSourceHandlesPool;
    std::map<int, AudioSourceHandle*> _audioSourceHandles;
    std::map<const AudioTrack*, double> _startTimeMap;
    std::map<AudioTrackGroup, float> _groupsVolume;
};

}  // namespace Game::Audio
