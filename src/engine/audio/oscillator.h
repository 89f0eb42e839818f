#pragma once

/// The shapes an oscillator can draw.
enum class Wave { Sine, Triangle, Saw, Square };

/// A phase-continuous oscillator: changing its frequency bends the wave without a jump. Saw and square are
/// band-limited at their edges, so high notes do not alias into hiss.
class Oscillator {
public:
    Oscillator(Wave wave, float frequency, int sampleRate);

    void SetFrequency(float frequency) { _increment = double(frequency) / _sampleRate; }
    /// The next sample, in -1..1.
    float Next();

private:
    Wave _wave;
    double _sampleRate;
    double _increment;
    double _phase = 0;
};
