/*
 * Steps a phase through each cycle, 0 to 1, and draws the chosen wave from it, rounding off the
 * jumps of saw and square.
 */
#include "engine/audio/oscillator.h"

#include <cmath>
#include <numbers>

namespace {

/// Smooths a unit step at phase 0 over one sample on either side.
double EdgeCorrection(double phase, double increment) {
    // Here t runs from 0 to 1 and the result climbs from -1 to 0; before the wrap it climbs from 0
    // to 1, so a saw passes through 0 at its jump.
    if (phase < increment) {
        double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float frequency, int sampleRate) : _wave(wave), _sampleRate(sampleRate) {
    SetFrequency(frequency);
}

float Oscillator::Next() {
    double phase = _phase;
    // The cap at half a cycle keeps the two correction zones from overlapping.
    double increment = std::min(std::fabs(_increment), 0.5);
    _phase += _increment;
    _phase -= std::floor(_phase);
    switch (_wave) {
        case Wave::Sine: return float(std::sin(2 * std::numbers::pi * phase));
        case Wave::Triangle: return float(1 - 4 * std::fabs(phase - 0.5));
        case Wave::Saw: return float(2 * phase - 1 - EdgeCorrection(phase, increment));
        case Wave::Square: {
            double half = phase + 0.5 - std::floor(phase + 0.5);
            return float((phase < 0.5 ? 1 : -1) + EdgeCorrection(phase, increment) - EdgeCorrection(half, increment));
        }
    }
    return 0;
}
