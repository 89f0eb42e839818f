#pragma once

#include <optional>
#include <span>

class RandomGenerator;

/// Which investor, if any, waits beside a pick-up point's passenger.
namespace InvestorRoll {

/// `chances` are percentage weights in list order and `roll` is a draw of 0..99: no investor when the weights add
/// up to less than the roll, else the first entry whose running total reaches it. An empty list never gives one.
std::optional<int> Pick(std::span<const float> chances, int roll);
/// A draw of 0..99.
int Draw(RandomGenerator& random);

}  // namespace InvestorRoll
