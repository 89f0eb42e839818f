#pragma once

#include <memory>
#include <vector>

/// An open output of OpenAL: the system's speakers, or a loopback device that mixes only when asked and hands the
/// samples back, which is how tests listen. One is open at a time; the audio system owns it.
class AudioDevice {
public:
    /// Stereo, floating point.
    static constexpr int Channels = 2;

    /// The default output; null when the machine has none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// Throws when the OpenAL library cannot make one.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 48000);

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsLoopback() const;
    /// Directs OpenAL's calls to this device; opening one does that too.
    void MakeCurrent();
    /// False once the output has gone, such as headphones pulled out.
    bool IsConnected() const;
    int SampleRate() const;

    /// Mixes the next `frames` frames of everything playing, interleaved left and right. Loopback devices only.
    std::vector<float> Render(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};
