#include "engine/audio/engine_note.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int WeightInterval = 32;
constexpr float Level = 0.4f;

float LogOf(int k) {
    static const auto logs = [] {
        std::array<float, EngineNote::MostHarmonics + 1> all{};
        for (int i = 1; i <= EngineNote::MostHarmonics; i++) all[std::size_t(i)] = std::log(float(i));
        return all;
    }();
    return logs[std::size_t(k)];
}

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
    _rpm = _targetRpm, _throttle = _targetThrottle, _pitch = _targetPitch, _whine = _targetWhine;
}

void EngineNote::UpdateWeights(float firingHz) {
    // Higher revs and more throttle open the sound up; harmonics fade in and out at the cutoff instead of appearing.
    // The weights move slowly, so working them out every few samples is as good as every sample.
    _sinceWeights = WeightInterval;
    float range = std::max(_shape.maxRpm - _shape.idleRpm, 1.f);
    float revs = std::clamp((_rpm - _shape.idleRpm) / range, 0.f, 1.f);
    float cutoff = 700 + 1800 * revs + 900 * _throttle;
    float tilt = 1.3f - 0.5f * _throttle;
    _harmonics = 0;
    _weightSum = 0;
    for (int k = 1; k <= MostHarmonics; k++) {
        float weight = (1 - Smoothstep(0.6f * cutoff, cutoff, firingHz * float(k))) * std::exp(-tilt * LogOf(k));
        if (weight <= 0) break;
        _weights[std::size_t(k - 1)] = weight;
        _weightSum += weight;
        _harmonics = k;
    }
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

    if (_sinceWeights-- <= 0) UpdateWeights(firingHz);
    double angle = 2 * std::numbers::pi * firing;
    double step = 2 * std::cos(angle);
    double previous = 0, current = std::sin(angle);
    float sum = 0;
    for (int k = 0; k < _harmonics; k++) {
        sum += _weights[std::size_t(k)] * float(current);
        double next = step * current - previous;
        previous = current, current = next;
    }
    // The cylinders never fire quite alike: a swell once a turn gives the note its lope.
    float lope = 1 + 0.2f * float(std::sin(2 * std::numbers::pi * _crank + 1));
    float tone = _weightSum > 0 ? sum / _weightSum * lope : 0;

    float rumble = float(std::sin(2 * std::numbers::pi * _crank)) * 0.25f;

    // Combustion: noise that swells with each firing.
    _noiseLow += (_noise.Next() - _noiseLow) * 0.2f;
    float swell = 0.5f + 0.5f * float(std::cos(angle));
    float pulse = swell * swell * swell;
    float breath = _noiseLow * pulse * (0.3f + 0.7f * _throttle) * 0.6f;

    // The reverse gears sing far above the note; the whine swells in and out rather than switching.
    _whine += (_targetWhine - _whine) * _follow;
    float whine = 0;
    if (_whine > 1e-4f) {
        _gear += crankHz * WhineRatio / float(_sampleRate);
        _gear -= std::floor(_gear);
        whine = float(std::sin(2 * std::numbers::pi * _gear)) * 0.18f * _whine;
    }

    float loudness = 0.7f + 0.3f * _throttle;
    return std::clamp((tone * 0.65f + rumble + breath + whine) * Level * loudness, -1.f, 1.f);
}
