#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "features/cheats/cheat_tab.h"

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency

namespace Quorrel::Cheats {

/// Sets the player's currencies in the "meta" wallet: one picked from the list, or all of them.
class WalletCheatTab final : public CheatTab {
public:
    std::string Name() const override { return "Wallet"; }
    void Initialize() override;
    void Inject(Injector& inject) override;

private:
    using Currency = const Velmora::Currency::CurrencyConfig*;

    /// `change` gives the new amount from the present one.
    void Apply(const std::function<std::int64_t(std::int64_t)>& change);

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    std::vector<Velmora::Currency::CurrencyConfig*> _currencies;
    /// None means all of them.
    Currency _selectedCurrency = nullptr;
};

}  // namespace Quorrel::Cheats
