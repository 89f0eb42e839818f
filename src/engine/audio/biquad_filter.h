#pragma once

/// A two-pole filter for shaping noise and softening bright waves. The cutoff may move while it runs.
class BiquadFilter {
public:
    enum Kind { LowPass, HighPass, BandPass };

    /// `q` of about 0.7 is flat; higher rings at the cutoff.
    BiquadFilter(Kind kind, float cutoff, float q, int sampleRate);

    void SetCutoff(float cutoff);
    float Process(float input);

private:
    Kind _kind;
    float _q;
    float _sampleRate;
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};
