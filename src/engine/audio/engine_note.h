#pragma once

#include <array>
#include <span>

#include "engine/audio/noise.h"

/// The note of a running engine, made sample by sample: the firing rate of the cylinders and its harmonics, a
/// rumble at crank speed and a breath of combustion noise. Rpm, load and pitch may jump from one frame to the next;
/// the note glides after them, so it never clicks.
class EngineNote {
public:
    struct Shape {
        int cylinders = 4;
        /// From a dull idle to a bright top.
        float idleRpm = 900;
        float maxRpm = 7000;
        /// How quickly the note follows a change, in seconds.
        float glide = 0.06f;
    };

    static constexpr int MostHarmonics = 40;

    explicit EngineNote(int sampleRate, Shape shape);
    explicit EngineNote(int sampleRate) : EngineNote(sampleRate, Shape{}) {}

    void SetRpm(float rpm) { _targetRpm = rpm; }
    /// 0 coasting .. 1 full throttle: under load the note is louder and brighter.
    void SetThrottle(float throttle) { _targetThrottle = throttle; }
    /// Scales the whole note, on top of the rpm.
    void SetPitch(float multiplier) { _targetPitch = multiplier; }
    /// The whine of straight-cut reverse gears, rising with the revs, over the note while it is on.
    void SetReverseWhine(bool on) { _targetWhine = on ? 1.f : 0.f; }

    /// Where the glide has got to.
    float CurrentRpm() const { return _rpm; }
    int SampleRate() const { return _sampleRate; }

    /// Writes the next samples, mono, below full scale.
    void Render(std::span<float> out);

    /// Jumps to the targets, for a note that starts rather than changes.
    void Settle();

    /// Times the gear turns for each turn of the crank: far above the firing note.
    static constexpr float WhineRatio = 7.5f;

private:
    float NextSample();
    void UpdateWeights(float firingHz);

    int _sampleRate;
    Shape _shape;
    float _follow;
    float _targetRpm, _targetThrottle = 0, _targetPitch = 1;
    float _rpm, _throttle = 0, _pitch = 1;
    float _targetWhine = 0, _whine = 0;
    /// The gear's turns, 0..1.
    double _gear = 0;
    /// Crank turns, 0..1; the cylinders fire `cylinders / 2` times a turn.
    double _crank = 0;
    Noise _noise{0x5eed};
    float _noiseLow = 0;
    std::array<float, MostHarmonics> _weights{};
    int _harmonics = 0;
    float _weightSum = 0;
    int _sinceWeights = 0;
};
