#pragma once

#include <cstdint>

#include "persistence/economy/placement.h"

namespace Velmora::Currency {

/// What the listeners of one currency hear: the amount before and after a change, and where and why it happened.
struct CurrencyChangedArgs {
    std::int64_t Previous = 0;
    std::int64_t Current = 0;
    /// May be none.
    Analytics::PlacementPtr Placement;
};

}  // namespace Velmora::Currency
