#include "persistence/economy/wallet_data.h"

namespace Velmora::Currency {

void WalletData::CopyFrom(const WalletData& other) {
    // Emptying first would empty the source too.
    if (&other == this) return;
    Current = other.Current;
    Earned = other.Earned;
    Spent = other.Spent;
}

}  // namespace Velmora::Currency
