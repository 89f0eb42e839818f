/*
 * Keeps the current, earned and spent amounts of each currency in a shared data object and tells
 * listeners about changes. The overloads that take an amount object or a pair resolve the currency
 * through ConfigOf and hand over to the overload that does the work. Changing methods write the
 * data before they raise events, so a listener that reads the wallet sees the new amounts. The
 * per-currency events are keyed by the currency and carry the old and new amounts with the
 * placement.
 */
#include "persistence/economy/wallet.h"

#include "engine/core/exceptions.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/money.h"

namespace Velmora::Currency {

namespace {

/// A price whose currency did not resolve is a fault of the data, reported rather than followed.
const CurrencyConfig& ConfigOf(const CurrencyConfig* config) {
    if (!config) throw NullReferenceException("the amount names no currency");
    return *config;
}

// Looks up with find, not operator[], so that asking about an unknown currency adds no zero entry
// to the data that gets saved.
std::int64_t AmountIn(const std::map<std::string, std::int64_t>& amounts, const CurrencyConfig& config) {
    auto found = amounts.find(config.IdText());
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace

Wallet::Wallet() : Wallet(nullptr) {}

// Null is replaced here, so _data always points at an object and the other methods use it without
// a check.
Wallet::Wallet(std::shared_ptr<WalletData> data) : _data(data ? std::move(data) : std::make_shared<WalletData>()) {}

std::int64_t Wallet::GetCurrencyAmount(const CurrencyConfig& config) const {
    return AmountIn(_data->Current, config);
}

std::int64_t Wallet::GetEarnedAmount(const CurrencyConfig& config) const {
    return AmountIn(_data->Earned, config);
}

std::int64_t Wallet::GetSpentAmount(const CurrencyConfig& config) const {
    return AmountIn(_data->Spent, config);
}

void Wallet::SetCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                               const Analytics::PlacementPtr& placement) {
    if (amount < 0) return;
    const std::string& id = config.IdText();
    const std::int64_t previous = GetCurrencyAmount(config);
    // Written also when unchanged, so that a currency met for the first time gains its entry.
    _data->Current[id] = amount;
    // Setting 0 for a currency that had no entry ends here: the entry now exists, yet no listener
    // is called.
    if (amount == previous) return;
    const CurrencyChangedArgs args{previous, amount, placement};
    _changedAction.Invoke();
    _currencyChangedActions.Invoke(&config, args);
    if (amount > previous) {
        _increasedAction.Invoke(&config);
        _currencyIncreasedActions.Invoke(&config, args);
    } else {
        _reducedAction.Invoke(&config);
        _currencyReducedActions.Invoke(&config, args);
    }
}

void Wallet::IncreaseCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                    const Analytics::PlacementPtr& placement) {
    if (amount <= 0) return;
    const std::string& id = config.IdText();
    const std::int64_t previous = GetCurrencyAmount(config);
    const std::int64_t current = SaturatingAdd(previous, amount);
    _data->Current[id] = current;
    // Earned grows by the amount asked for, even where the current amount stops at the largest
    // value.
    _data->Earned[id] = SaturatingAdd(GetEarnedAmount(config), amount);
    const CurrencyChangedArgs args{previous, current, placement};
    _changedAction.Invoke();
    _increasedAction.Invoke(&config);
    _currencyChangedActions.Invoke(&config, args);
    _currencyIncreasedActions.Invoke(&config, args);
}

void Wallet::IncreaseCurrencyAmount(const CurrencyAmount& amount, const Analytics::PlacementPtr& placement) {
    IncreaseCurrencyAmount(ConfigOf(amount.CurrencyConfig), amount.Amount, placement);
}

bool Wallet::TryReduceCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                     const Analytics::PlacementPtr& placement) {
    if (amount <= 0) return true;
    const std::int64_t previous = GetCurrencyAmount(config);
    // Tested before anything is written, so a refusal leaves the data alone and raises no event.
    // With 80 held, a price of 50 leaves 30 and adds 50 to the spent sum; a price of 90 returns
    // false.
    if (previous < amount) return false;
    const std::string& id = config.IdText();
    const std::int64_t current = previous - amount;
    _data->Current[id] = current;
    _data->Spent[id] = SaturatingAdd(GetSpentAmount(config), amount);
    const CurrencyChangedArgs args{previous, current, placement};
    _changedAction.Invoke();
    _reducedAction.Invoke(&config);
    _currencyChangedActions.Invoke(&config, args);
    _currencyReducedActions.Invoke(&config, args);
    return true;
}

// ConfigOf runs before the amount is looked at, so a price of 0 without a currency throws instead
// of counting as covered.
bool Wallet::TryReduceCurrencyAmount(const CurrencyAmount& amount, const Analytics::PlacementPtr& placement) {
    return TryReduceCurrencyAmount(ConfigOf(amount.CurrencyConfig), amount.Amount, placement);
}

bool Wallet::TryReduceCurrencyAmount(const ConfigAmount& amount, const Analytics::PlacementPtr& placement) {
    return TryReduceCurrencyAmount(ConfigOf(amount.first), amount.second, placement);
}

bool Wallet::IsEnoughCurrency(const CurrencyConfig& config, std::int64_t amount) const {
    return amount <= 0 || GetCurrencyAmount(config) >= amount;
}

bool Wallet::IsEnoughCurrency(const CurrencyAmount& amount) const {
    return IsEnoughCurrency(ConfigOf(amount.CurrencyConfig), amount.Amount);
}

bool Wallet::IsEnoughCurrency(const ConfigAmount& amount) const {
    return IsEnoughCurrency(ConfigOf(amount.first), amount.second);
}

void Wallet::SetData(const WalletData& data) {
    // Copies into the existing object; putting another in its place would cut the link to the
    // record that shares it.
    _data->CopyFrom(data);
    _changedAction.Invoke();
}

}  // namespace Velmora::Currency
