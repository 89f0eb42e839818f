#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "common/events/disposable_action.h"
#include "common/events/disposable_action_dictionary.h"
#include "engine/core/object.h"
#include "persistence/economy/currency_amount.h"
#include "persistence/economy/currency_changed_args.h"
#include "persistence/economy/wallet_data.h"

namespace Velmora::Currency {

class CurrencyConfig;

/// One wallet: the amounts of the currencies it holds, and the events that counters listen to. Its data object is
/// the very one in the saved record, so changing the wallet changes what is saved. Sums stop at the largest amount
/// rather than wrapping round.
class Wallet final : public Object {
public:
    template <class T = void>
    using Action = DisposableActions::DisposableAction<T>;
    using CurrencyActions = DisposableActions::DisposableActionDictionary<const CurrencyConfig*, CurrencyChangedArgs>;
    using ConfigAmount = std::pair<const CurrencyConfig*, std::int64_t>;

    /// Over empty data.
    Wallet();
    /// Over that very data object; none is replaced by empty data.
    explicit Wallet(std::shared_ptr<WalletData> data);

    /// After any change of an amount, and after `SetData`.
    Action<>& ChangedAction() { return _changedAction; }
    /// With the currency whose current amount went up.
    Action<const CurrencyConfig*>& IncreasedAction() { return _increasedAction; }
    /// With the currency whose current amount went down.
    Action<const CurrencyConfig*>& ReducedAction() { return _reducedAction; }
    CurrencyActions& CurrencyChangedActions() { return _currencyChangedActions; }
    CurrencyActions& CurrencyIncreasedActions() { return _currencyIncreasedActions; }
    CurrencyActions& CurrencyReducedActions() { return _currencyReducedActions; }

    const WalletData& Data() const { return *_data; }
    const std::shared_ptr<WalletData>& SharedData() const { return _data; }

    std::int64_t GetCurrencyAmount(const CurrencyConfig& config) const;
    std::int64_t GetEarnedAmount(const CurrencyConfig& config) const;
    std::int64_t GetSpentAmount(const CurrencyConfig& config) const;

    /// Overwrites the current amount; a negative amount is ignored. Earned and spent stay.
    void SetCurrencyAmount(const CurrencyConfig& config, std::int64_t amount, const Analytics::PlacementPtr& placement);
    /// Adds to the current and earned amounts; 0 or less is ignored.
    void IncreaseCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                const Analytics::PlacementPtr& placement);
    void IncreaseCurrencyAmount(const CurrencyAmount& amount, const Analytics::PlacementPtr& placement);
    /// Spends when the current amount covers it; 0 or less is always covered and changes nothing.
    bool TryReduceCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                 const Analytics::PlacementPtr& placement);
    bool TryReduceCurrencyAmount(const CurrencyAmount& amount, const Analytics::PlacementPtr& placement);
    bool TryReduceCurrencyAmount(const ConfigAmount& amount, const Analytics::PlacementPtr& placement);
    bool IsEnoughCurrency(const CurrencyConfig& config, std::int64_t amount) const;
    /// The amount and pair forms throw `NullReferenceException` for an amount without a currency.
    bool IsEnoughCurrency(const CurrencyAmount& amount) const;
    bool IsEnoughCurrency(const ConfigAmount& amount) const;

    /// Copies `data` into this wallet's own data and raises `ChangedAction` once, with no per-currency events.
    void SetData(const WalletData& data);

private:
    std::shared_ptr<WalletData> _data;
    Action<> _changedAction;
    Action<const CurrencyConfig*> _increasedAction;
    Action<const CurrencyConfig*> _reducedAction;
    CurrencyActions _currencyChangedActions;
    CurrencyActions _currencyIncreasedActions;
    CurrencyActions _currencyReducedActions;
};

}  // namespace Velmora::Currency
