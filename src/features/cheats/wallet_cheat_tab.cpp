/*
 * Builds buttons that each hand Apply a function from the present amount to the new one, and Apply
 * runs it on the picked currency or on the whole list. Inject must come before Initialize, which
 * fetches the currencies once and keeps them for both the dropdown and Apply.
 */
#include "features/cheats/wallet_cheat_tab.h"

#include <limits>

#include "engine/inject/injector.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/config_provider.h"

namespace Quorrel::Cheats {

using namespace Velmora::Currency;

namespace {

/// A doubled fortune stops at the largest amount instead of wrapping round to a debt.
std::int64_t Saturated(std::int64_t present, std::int64_t factor, std::int64_t addend) {
    std::int64_t result = 0;
    // The product is checked before the addend is added: 2^62 times 2 is one more than the type
    // can hold, so the maximum comes back.
    if (__builtin_mul_overflow(present, factor, &result) || __builtin_add_overflow(result, addend, &result))
        return std::numeric_limits<std::int64_t>::max();
    return result;
}

}  // namespace

void WalletCheatTab::Inject(Injector& inject) {
    CheatTab::Inject(inject);
    inject(_configProvider, _walletManager);
}

void WalletCheatTab::Initialize() {
    _currencies = _configProvider->GetAll<CurrencyConfig>();

    // Null stands for "All" and is also the field's initial value, so the dropdown starts there.
    std::vector<std::pair<std::string, Currency>> items{{"All", nullptr}};
    for (CurrencyConfig* currency : _currencies) items.emplace_back(currency->AssetName, currency);
    AddDropdown<Currency>(
        "Currency", [this] { return _selectedCurrency; }, [this](Currency currency) { _selectedCurrency = currency; },
        std::move(items));

    AddButton("Clear", [this] { Apply([](std::int64_t) { return 0; }); });
    static constexpr std::pair<const char*, std::int64_t> Additions[]{
        {"Add 1", 1}, {"Add 10", 10}, {"Add 100", 100}, {"Add 1000", 1000}};
    // Adding uses a factor of 1, and each button keeps its own copy of the amount.
    for (const auto& [name, amount] : Additions)
        AddButton(name,
                  [this, amount] { Apply([amount](std::int64_t present) { return Saturated(present, 1, amount); }); });
    AddButton("x2", [this] { Apply([](std::int64_t present) { return Saturated(present, 2, 0); }); });
    AddButton("x10", [this] { Apply([](std::int64_t present) { return Saturated(present, 10, 0); }); });
}

void WalletCheatTab::Apply(const std::function<std::int64_t(std::int64_t)>& change) {
    Wallet& wallet = _walletManager->GetWallet("meta");
    // Each currency is read and written on its own: with 5 and 20 present, "x2" leaves 10 and 40.
    auto applyTo = [&](const CurrencyConfig& currency) {
        wallet.SetCurrencyAmount(currency, change(wallet.GetCurrencyAmount(currency)),
                                 std::make_shared<Velmora::Analytics::Placement>());
    };
    if (_selectedCurrency) {
        applyTo(*_selectedCurrency);
        return;
    }
    for (const CurrencyConfig* currency : _currencies) applyTo(*currency);
}

}  // namespace Quorrel::Cheats
