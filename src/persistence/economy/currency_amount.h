#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Currency {

class CurrencyConfig;

/// An amount of one currency, such as a price in a configuration. An object, so that a balance-table converter can
/// hand one over.
struct CurrencyAmount : Object {
    CurrencyAmount() = default;
    CurrencyAmount(CurrencyConfig* config, std::int64_t amount) : CurrencyConfig(config), Amount(amount) {}

    CurrencyConfig* CurrencyConfig = nullptr;
    std::int64_t Amount = 0;

    BOOST_DESCRIBE_CLASS(CurrencyAmount, (Object), (CurrencyConfig, Amount), (), ())
};

}  // namespace Velmora::Currency
