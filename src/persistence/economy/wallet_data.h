#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/reflect/describe.h"

namespace Velmora::Currency {

/// The amounts of one wallet, by currency id. A currency that a map lacks counts as 0.
struct WalletData {
    /// Held now.
    std::map<std::string, std::int64_t> Current;
    /// Every accepted increase, summed.
    std::map<std::string, std::int64_t> Earned;
    /// Every successful reduction, summed.
    std::map<std::string, std::int64_t> Spent;

    /// Becomes a copy of `other`; copying a wallet's data onto itself keeps it.
    void CopyFrom(const WalletData& other);
};
BOOST_DESCRIBE_STRUCT(WalletData, (), (Current, Earned, Spent))

}  // namespace Velmora::Currency
