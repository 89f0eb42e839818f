/*
 * Plays tracks on pooled sources and returns each source to the pool when its sound ends. A play
 * call takes a handle from the pool, `Prepare` sets up its source, and the handle joins
 * `_audioSourceHandles`, the map of playing sounds by id. Both the timer of a one-off sound and
 * the public stop calls end in `StopHandle`, which fades, takes the handle off that map and
 * releases it. `Inject` and then `Initialize` must run before anything plays, since they supply
 * the configuration and the pool. A null `_mixer` means that group volumes are multiplied into the
 * sources instead.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>

#include "engine/async/wait.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "services/configs/config_provider.h"

namespace Game::Audio {

/// A pooled source and what plays on it now. `playback` changes with every play and every stop, so that code that
/// waited can tell whether the handle still carries the sound it was about.
class AudioManager::AudioSourceHandle final : public IAudioSourceHandle {
public:
    explicit AudioSourceHandle(AudioSource& source) : Source(&source), _id(source.GetInstanceID()) {}

    int Id() const override { return _id; }
    AudioTrack* Track() const override { return track; }

    Ref<AudioSource> Source;
    // Not owned: the track must outlive the sound, as group stops and volume changes read it
    // through this pointer.
    AudioTrack* track = nullptr;
    // Whatever is still scheduled for this sound: its fade in, its stop timer or its fade out.
    std::vector<Tween> Tweens;
    std::uint64_t playback = 0;

private:
    int _id;
};

namespace {

constexpr std::string_view MusicParameter = "MusicVolume";
constexpr std::string_view SfxParameter = "SfxVolume";

// Gives the enumerator's own name, so `AudioTrackGroup::Sfx` gives "Sfx", which is also the mixer
// group looked up. A value outside the enumeration gives "None".
std::string_view NameOf(AudioTrackGroup group) {
    std::string_view name = "None";
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<AudioTrackGroup>>([&](auto e) {
        if (e.value == group) name = e.name;
    });
    return name;
}

// NaN passes through because it means no fade at all, while a negative time such as -1 becomes a
// fade of 0 seconds.
float ValidFade(float seconds) {
    return std::isnan(seconds) ? seconds : std::max(seconds, 0.f);
}

}  // namespace

// Defined here, where `AudioSourceHandle` is complete, because the header only declares it and the
// owning pointers must be able to delete it.
AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::Inject(Injector& inject) {
    inject(_configProvider);
}

Task<> AudioManager::Initialize() {
    _audioConfig = &_configProvider->Get<AudioConfig>();
    if (_audioConfig->UseMixer) {
        _mixer = &AudioSystem::Current().Mixer();
        RouteGroups();
    }
    SceneObject& parent = Scenes::NewObject("Audio Sources");
    parent.KeepAcrossScenes();
    _audioSourceParent = &parent;
    // `_handles` owns every handle for the manager's lifetime and the pool only passes raw
    // pointers around, so a pointer held by a timer or a waiting stop stays valid after release.
    _audioSourceHandlesPool = std::make_unique<Velmora::Utility::Pooling::Pool<AudioSourceHandle*>>([this] {
        SceneObject& object = _audioSourceParent->AddChild("Audio Source");
        auto& handle = *_handles.emplace_back(std::make_unique<AudioSourceHandle>(object.Add<AudioSource>()));
        return &handle;
    });
    SceneObject& listener = Scenes::NewObject("Audio Listener");
    listener.KeepAcrossScenes();
    _audioListener = &listener.Add<AudioListener>();
    return CompletedTask();
}

void AudioManager::RouteGroups() {
    // Music goes through the mixer's music bus and everything else through its effects bus, whose volumes the settings
    // set by these names; otherwise the sounds would ignore the player's volume settings.
    AudioMixerGroup& music = _mixer->AddGroup("Music");
    AudioMixerGroup& effects = _mixer->AddGroup("Effects");
    // A parameter the mixer already has is left as it is, not exposed a second time.
    if (!_mixer->GetFloat(MusicParameter)) _mixer->ExposeVolume(music, std::string(MusicParameter));
    if (!_mixer->GetFloat(SfxParameter)) _mixer->ExposeVolume(effects, std::string(SfxParameter));
    // Music is not listed because its bus already bears the group's name.
    for (auto group : {AudioTrackGroup::Sound, AudioTrackGroup::Sfx, AudioTrackGroup::UI, AudioTrackGroup::Voice,
                       AudioTrackGroup::Ambient})
        if (_mixer->FindMatchingGroups(NameOf(group)).empty()) _mixer->AddGroup(std::string(NameOf(group)), &effects);
}

float AudioManager::GroupVolume(AudioTrackGroup group) const {
    auto found = _groupsVolume.find(group);
    return found == _groupsVolume.end() ? 1.f : found->second;
}

// The cast is unchecked, so the handle must be one that this manager gave out.
AudioSource& AudioManager::SourceOf(const IAudioSourceHandle& handle) const {
    return *static_cast<const AudioSourceHandle&>(handle).Source;
}

// Resets a pooled handle for a new sound, leaving loop mode and `Play` to the caller. Everything
// the last sound may have changed on the source, pitch included, is set again here.
AudioManager::AudioSourceHandle& AudioManager::Prepare(AudioTrack& track, float fadeDuration, Ease fadeEase) {
    AudioSourceHandle& handle = *_audioSourceHandlesPool->Get();
    handle.track = nullptr;
    handle.Tweens.clear();
    // A stop still waiting on this handle's previous sound sees the changed number and leaves the
    // new sound alone.
    handle.playback++;

    handle.track = &track;
    AudioSource& source = *handle.Source;
    AudioMixerGroup* output = nullptr;
    if (_mixer)
        if (auto matching = _mixer->FindMatchingGroups(NameOf(track.group)); !matching.empty())
            output = matching.front();
    source.SetOutput(output);
    source.Owner().SetName(track.AssetName.empty() ? std::string(track.GetType().ShortName()) : track.AssetName);
    // The only `Clip` call of a play. A randomised track draws again on each call, so later code
    // must ask the source for its clip, not the track.
    source.SetClip(track.Clip());
    source.SetPitch(1);
    source.SetSpatial({.blend = track.spatialBlend,
                       .minDistance = track.minDistance,
                       .maxDistance = track.maxDistance,
                       .rolloff = track.rolloffMode == TrackRolloff::Linear ? Rolloff::Linear : Rolloff::Logarithmic});

    // With a mixer the group's volume is applied by the mixer, so counting it here would apply it
    // twice. Without one, a group at 0.5 and a track at 0.8 give 0.4.
    const float target = _mixer ? track.volume : GroupVolume(track.group) * track.volume;
    if (std::isnan(fadeDuration)) {
        source.SetVolume(target);
    } else {
        // Silent before the caller starts the source, so the fade does not open with a burst at
        // full volume.
        source.SetVolume(0);
        Ref<AudioSource> held = &source;
        handle.Tweens.push_back(Tweens::Float(
                                    held, [held] { return held->Volume(); },
                                    [held](float volume) { held->SetVolume(volume); }, target, fadeDuration)
                                    .SetEase(fadeEase));
    }
    return handle;
}

IAudioSourceHandle* AudioManager::PlayLoop(AudioTrack& track, float fadeDuration, Ease fadeEase) {
    AudioSourceHandle& handle = Prepare(track, ValidFade(fadeDuration), fadeEase);
    handle.Source->SetLoop(true);
    handle.Source->Play();
    _audioSourceHandles[handle.Id()] = &handle;
    return &handle;
}

IAudioSourceHandle* AudioManager::PlayOnce(AudioTrack& track, float fadeDuration, Ease fadeEase, float cooldown,
                                           float pitch) {
    return PlayOnce(track, fadeDuration, fadeEase, cooldown, pitch, true);
}

IAudioSourceHandle* AudioManager::PlayOnce(AudioTrack& track, float fadeDuration, Ease fadeEase, float cooldown,
                                           float pitch, bool unscaledTimer) {
    // The comparison is strict: with a cooldown of 0.5 and a start at 10.0, a call at 10.3 is
    // refused and one at 10.5 plays. A refused call leaves the recorded start alone, so repeated
    // attempts do not prolong the wait.
    if (!std::isnan(cooldown))
        if (auto started = _startTimeMap.find(&track);
            started != _startTimeMap.end() && FrameTime::Now() - started->second < cooldown)
            return nullptr;
    fadeDuration = ValidFade(fadeDuration);
    AudioSourceHandle& handle = Prepare(track, fadeDuration, fadeEase);
    AudioSource& source = *handle.Source;
    const float length = source.Clip() ? source.Clip()->Length() : 0.f;
    // The fade out has to fit inside the clip: 5 seconds with a fade of 1 starts stopping at 4. A
    // fade longer than the clip gives a negative time, which is raised to 0 below.
    const float stopAfter = std::isnan(fadeDuration) ? length : length - fadeDuration;
    AudioSourceHandle* stopping = &handle;
    Tween timer = Tweens::DelayedCall(
        std::max(stopAfter, 0.f),
        [this, stopping, fadeDuration, fadeEase] { (void)StopHandle(stopping, fadeDuration, fadeEase); },
        handle.Source);
    timer.SetUnscaled(unscaledTimer);
    // Kept with the handle so that an earlier stop kills the timer; otherwise it would fire later
    // and cut off whatever sound the pooled source carries by then.
    handle.Tweens.push_back(timer);
    source.SetLoop(false);
    source.SetPitch(pitch);
    source.Play();
    // Recorded even when this call had no cooldown, because the next call for the track may bring
    // one.
    _startTimeMap[&track] = FrameTime::Now();
    _audioSourceHandles[handle.Id()] = &handle;
    return &handle;
}

IAudioSourceHandle* AudioManager::PlayUISound(UiSoundType type, float fadeDuration, Ease fadeEase, float delay,
                                              float pitch) {
    DefaultAudioTrack* track = _audioConfig->UiSounds.Get(type);
    if (!track) {
        Log::Warning("[Audio] No sound is set for the interface sound {}", int(type));
        return nullptr;
    }
    return PlayOnce(*track, fadeDuration, fadeEase, delay, pitch, false);
}

// The track is held by reference across the wait, so it must live until the delay is over.
Task<IAudioSourceHandle*> AudioManager::PlayLoopDelayed(AudioTrack& track, float delay, float fadeDuration,
                                                        Ease fadeEase, CancellationToken token) {
    co_await Seconds(delay, token);
    co_return PlayLoop(track, fadeDuration, fadeEase);
}

Task<IAudioSourceHandle*> AudioManager::PlayOnceDelayed(AudioTrack& track, float delay, float fadeDuration,
                                                        Ease fadeEase, float cooldown, float pitch,
                                                        CancellationToken token) {
    // The cooldown is checked after the wait, against the time at which the sound would really
    // start.
    co_await Seconds(delay, token);
    co_return PlayOnce(track, fadeDuration, fadeEase, cooldown, pitch);
}

Task<> AudioManager::Stop(IAudioSourceHandle* handle, float fadeDuration, Ease fadeEase) {
    if (!handle) return CompletedTask();
    // The id belongs to the source, not to one sound, so a handle kept after its sound ended would
    // match the next sound on that source.
    auto active = _audioSourceHandles.find(handle->Id());
    if (active == _audioSourceHandles.end()) return CompletedTask();
    return StopHandle(active->second, fadeDuration, fadeEase);
}

// Ends a sound in two steps around the fade. The handle stays in the active map while fading, so
// it still counts as playing and can be stopped again, for instance without a fade to cut it
// short.
Task<> AudioManager::StopHandle(AudioSourceHandle* handle, float fadeDuration, Ease fadeEase) {
    if (!_audioSourceHandles.contains(handle->Id())) co_return;
    for (Tween& tween : handle->Tweens)
        if (tween.IsActive()) tween.Kill();
    handle->Tweens.clear();
    // Marks this stop as the latest one. A second stop during the fade raises the number again,
    // and the first then returns without releasing the handle twice.
    const std::uint64_t playback = ++handle->playback;
    if (!std::isnan(fadeDuration)) {
        Ref<AudioSource> held = handle->Source;
        Tween fade = Tweens::Float(
                         held, [held] { return held->Volume(); }, [held](float volume) { held->SetVolume(volume); },
                         0.f, fadeDuration)
                         .SetEase(fadeEase);
        // Kept with the handle, so that another stop of the same sound ends this fade.
        handle->Tweens.push_back(fade);
        co_await fade;
        // Meanwhile the sound may have been stopped by someone else and the handle handed out for another sound:
        // leave that one alone.
        if (handle->playback != playback) co_return;
    }
    handle->Source->Stop();
    handle->track = nullptr;
    handle->Tweens.clear();
    // Off the active map before going back to the pool, so that no handle is both free and listed
    // as playing.
    _audioSourceHandles.erase(handle->Id());
    _audioSourceHandlesPool->Release(handle);
}

Task<> AudioManager::StopGroup(AudioTrackGroup group, float fadeDuration, Ease fadeEase) {
    // A copy, because each stop erases from the map and other sounds may start or end during the
    // waits. The playback number skips handles that have since been stopped or reused. Three
    // sounds with fades of 2 seconds take about 6 in all.
    std::vector<std::pair<AudioSourceHandle*, std::uint64_t>> snapshot;
    for (const auto& [id, handle] : _audioSourceHandles)
        if (handle->track && handle->track->group == group) snapshot.emplace_back(handle, handle->playback);
    for (auto [handle, playback] : snapshot)
        if (handle->playback == playback) co_await StopHandle(handle, fadeDuration, fadeEase);
}

void AudioManager::SetGroupVolume(AudioTrackGroup group, float value) {
    value = std::clamp(value, 0.f, 1.f);
    // Stored in both modes, but only sounds started without a mixer read it back.
    _groupsVolume[group] = value;
    if (_mixer) {
        const std::string* parameter = _audioConfig->GetMixerParameter(group);
        if (!parameter || parameter->empty()) return;
        // Decibels are logarithmic: 1 gives 0 dB and 0.5 about -6. At 0.0001 the formula reaches
        // -80, which equals `MinDb`, so the floor joins without a jump and the logarithm of 0 is
        // avoided.
        _mixer->SetFloat(*parameter, value <= 0.0001f ? MinDb : 20 * std::log10(value));
        return;
    }
    for (const auto& [id, handle] : _audioSourceHandles)
        if (handle->track && handle->track->group == group) handle->Source->SetVolume(value * handle->track->volume);
}

void AudioManager::SetHeightAudioListener(float height) {
    // Sets the whole position, so the listener also returns to 0 on the other two axes.
    _audioListener->Owner().SetPosition({0, height, 0});
}

}  // namespace Game::Audio
