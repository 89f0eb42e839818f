#include "gameplay/people/investor_roll.h"

#include "engine/core/random.h"

namespace InvestorRoll {

std::optional<int> Pick(std::span<const float> chances, int roll) {
    // With no entries a roll of 0 would still pass the sum test and choose nothing to stand there.
    if (chances.empty()) return std::nullopt;
    float sum = 0;
    for (float chance : chances) sum += chance;
    if (sum < float(roll)) return std::nullopt;
    float total = 0;
    for (int i = 0; i < int(chances.size()); i++) {
        total += chances[i];
        if (float(roll) <= total) return i;
    }
    return std::nullopt;
}

int Draw(RandomGenerator& random) {
    return random.Range(0, 100);
}

}  // namespace InvestorRoll
