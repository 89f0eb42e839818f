/*
 * Each draw advances one 64-bit state, and the ranges are cut from its high bits.
 */
#include "engine/core/random.h"

// SplitMix64: small, fast, good enough for games, and defined by integer arithmetic alone.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - min);
    // Scales 32 bits by the span: a draw of 2^31 over a span of 10 gives 5.
    return int(std::int64_t(min) + std::int64_t(((Next() >> 32) * span) >> 32));
}

float RandomGenerator::Range(float min, float max) {
    constexpr std::uint64_t Steps = (1u << 24) - 1;
    const std::uint64_t step = (Next() >> 40) % (Steps + 1);
    if (step == Steps) return max;
    return min + (max - min) * (float(step) / float(Steps));
}

RandomGenerator& Random() {
    static RandomGenerator random;
    return random;
}
