#pragma once

#include <cstdint>

namespace Velmora::Currency {

/// Money worked out from a multiplier or a share, as a whole amount: rounded half to even, the same on every device.
/// Beyond the 64-bit range it stops at the end of the range; a value that is not a number is no money.
std::int64_t RoundMoney(float amount);

/// `a + b` that stops at the ends of the 64-bit range instead of wrapping round.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace Velmora::Currency
