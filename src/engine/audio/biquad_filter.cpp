/*
 * Computes the filter's weights whenever the cutoff is set, then runs each sample through them
 * together with the last two inputs and outputs. A new cutoff leaves that history alone, so the
 * sound carries on through a sweep.
 */
#include "engine/audio/biquad_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

BiquadFilter::BiquadFilter(Kind kind, float cutoff, float q, int sampleRate)
    : _kind(kind), _q(std::max(q, 0.1f)), _sampleRate(float(sampleRate)) {
    SetCutoff(cutoff);
}

void BiquadFilter::SetCutoff(float cutoff) {
    // The upper limit stays below half the sample rate, 21600 Hz at 48000, which keeps the sine,
    // and so alpha, positive.
    float frequency = std::clamp(cutoff, 10.f, _sampleRate * 0.45f);
    float omega = 2 * std::numbers::pi_v<float> * frequency / _sampleRate;
    float cosine = std::cos(omega);
    float alpha = std::sin(omega) / (2 * _q);
    float a0 = 1 + alpha;
    switch (_kind) {
        case LowPass: _b0 = (1 - cosine) / 2, _b1 = 1 - cosine, _b2 = (1 - cosine) / 2; break;
        case HighPass: _b0 = (1 + cosine) / 2, _b1 = -(1 + cosine), _b2 = (1 + cosine) / 2; break;
        case BandPass: _b0 = alpha, _b1 = 0, _b2 = -alpha; break;
    }
    _b0 /= a0, _b1 /= a0, _b2 /= a0;
    _a1 = -2 * cosine / a0;
    _a2 = (1 - alpha) / a0;
}

float BiquadFilter::Process(float input) {
    float output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1, _x1 = input;
    _y2 = _y1, _y1 = output;
    return output;
}
