/*
 * Opens an OpenAL device and its context, for the default output or for loopback, and releases
 * them in reverse order. Either way of opening leaves the new context current, with distance and
 * Doppler effects off. A missing default output is an ordinary result, null, while a loopback
 * failure throws.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

// Keeps the OpenAL types out of the header. `render` is set for loopback devices only.
struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

namespace {

/// What both kinds of device ask for. The limiter keeps the sum of many loud sounds below full scale.
std::vector<ALCint> Attributes(bool loopback, int sampleRate) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware to take a format from, so all of it is named here. It must
    // agree with the stereo floats that `Render` makes room for.
    if (loopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    // OpenAL reads the list up to a zero, so this comes last.
    attributes.push_back(0);
    return attributes;
}

/// The listener is never moved: sources are placed relative to it, with gains worked out by the audio system.
void SetUpContext() {
    // Both settings belong to the current context, so it must be made current before this runs.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
}

}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

AudioDevice::~AudioDevice() {
    // A context must not be current when it is destroyed; one that belongs to another device is
    // left alone.
    if (alcGetCurrentContext() == _state->context) alcMakeContextCurrent(nullptr);
    if (_state->context) alcDestroyContext(_state->context);
    if (_state->device) alcCloseDevice(_state->device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) return nullptr;
    std::vector<ALCint> attributes = Attributes(false, 0);
    state->context = alcCreateContext(state->device, attributes.data());
    // `State` frees nothing by itself and no `AudioDevice` exists yet, so a failure here has to
    // release both by hand.
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        if (state->context) alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        return nullptr;
    }
    // No rate was asked for, so the one the device settled on is read back.
    alcGetIntegerv(state->device, ALC_FREQUENCY, 1, &state->sampleRate);
    SetUpContext();
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("This OpenAL cannot open a loopback device");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_unique<State>();
    state->loopback = true;
    state->sampleRate = sampleRate;
    state->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    state->device = open(nullptr);
    if (!state->device) throw std::runtime_error("OpenAL refused a loopback device");
    std::vector<ALCint> attributes = Attributes(true, sampleRate);
    state->context = alcCreateContext(state->device, attributes.data());
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        if (state->context) alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        throw std::runtime_error("OpenAL refused a loopback context");
    }
    SetUpContext();
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

bool AudioDevice::IsLoopback() const {
    return _state->loopback;
}

void AudioDevice::MakeCurrent() {
    if (alcGetCurrentContext() != _state->context) alcMakeContextCurrent(_state->context);
}

bool AudioDevice::IsConnected() const {
    // Without the extension a lost output cannot be noticed, so it counts as connected.
    if (_state->loopback || !alcIsExtensionPresent(_state->device, "ALC_EXT_disconnect")) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_state->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

int AudioDevice::SampleRate() const {
    return _state->sampleRate;
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!_state->loopback) throw std::logic_error("Only a loopback device renders on request");
    // 480 frames make 960 floats; a negative count gives an empty result.
    std::vector<float> samples(std::size_t(std::max(frames, 0) * Channels));
    if (frames > 0) _state->render(_state->device, samples.data(), frames);
    return samples;
}
