#include "persistence/economy/money.h"

#include <cmath>
#include <limits>

namespace Velmora::Currency {

std::int64_t RoundMoney(float amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(amount)) return 0;
    // 2^63 is exactly representable as a float; everything from it up does not fit.
    constexpr float Top = 9223372036854775808.0f;
    if (amount >= Top) return Limits::max();
    if (amount < -Top) return Limits::min();
    // Halves go to the even neighbour whatever rounding mode someone left behind.
    const float whole = std::trunc(amount);
    const float fraction = amount - whole;
    float rounded = whole;
    if (std::fabs(fraction) > 0.5f || (std::fabs(fraction) == 0.5f && std::fmod(whole, 2.0f) != 0.0f))
        rounded = whole + (amount < 0 ? -1.0f : 1.0f);
    if (rounded >= Top) return Limits::max();
    return std::int64_t(rounded);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace Velmora::Currency
