#include "engine/audio/engine_note.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int MostHarmonics = 40;
constexpr float Level = 0.4f;

float Smoothstep(float from, float to, float x) {
    float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace

EngineNote::EngineNote(int sampleRate, Shape shape)
    : _sampleRate(sampleRate),
      _shape(shape),
      _follow(1 - std::exp(-1 / (std::max(shape.glide, 1e-3f) * float(sampleRate)))),
      _targetRpm(shape.idleRpm),
      _rpm(shape.idleRpm) {}

void EngineNote::Settle() {
    _rpm = _targetRpm, _throttle = _targetThrottle, _pitch = _targetPitch;
}

void EngineNote::Render(std::span<float> out) {
    for (float& sample : out) sample = NextSample();
}

float EngineNote::NextSample() {
    _rpm += (std::max(_targetRpm, 0.f) - _rpm) * _follow;
    _throttle += (std::clamp(_targetThrottle, 0.f, 1.f) - _throttle) * _follow;
    _pitch += (std::clamp(_targetPitch, 0.1f, 4.f) - _pitch) * _follow;

    float crankHz = _rpm / 60 * _pitch;
    float firingHz = crankHz * float(_shape.cylinders) / 2;
    _crank += crankHz / float(_sampleRate);
    _crank -= std::floor(_crank);
    double firing = _crank * _shape.cylinders / 2;
    firing -= std::floor(firing);

    // Higher revs and more throttle open the sound up; harmonics fade in and out at the cutoff instead of appearing.
    float range = std::max(_shape.maxRpm - _shape.idleRpm, 1.f);
    float revs = std::clamp((_rpm - _shape.idleRpm) / range, 0.f, 1.f);
    float cutoff = 700 + 1800 * revs + 900 * _throttle;
    float tilt = 1.3f - 0.5f * _throttle;

    double angle = 2 * std::numbers::pi * firing;
    double step = 2 * std::cos(angle);
    double previous = 0, current = std::sin(angle);
    float sum = 0, weights = 0;
    for (int k = 1; k <= MostHarmonics; k++) {
        float frequency = firingHz * float(k);
        float weight = (1 - Smoothstep(0.6f * cutoff, cutoff, frequency)) / std::pow(float(k), tilt);
        if (weight <= 0) break;
        sum += weight * float(current);
        weights += weight;
        double next = step * current - previous;
        previous = current, current = next;
    }
    float tone = weights > 0 ? sum / weights : 0;

    float rumble = float(std::sin(2 * std::numbers::pi * _crank)) * 0.25f;

    // Combustion: noise that swells with each firing.
    _noiseLow += (_noise.Next() - _noiseLow) * 0.2f;
    float pulse = float(std::pow(0.5 + 0.5 * std::cos(angle), 3));
    float breath = _noiseLow * pulse * (0.3f + 0.7f * _throttle) * 0.6f;

    float loudness = 0.7f + 0.3f * _throttle;
    return std::clamp((tone * 0.75f + rumble + breath) * Level * loudness, -1.f, 1.f);
}
