#pragma once

#include <cstdint>

/// White noise from a fixed seed, so a generated sound is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : _state(seed ? seed : 1) {}

    /// The next sample, in -1..1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return float(_state) / 2147483648.f - 1;
    }

private:
    std::uint32_t _state;
};
