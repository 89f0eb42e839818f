/*
 * Calls for any wallet name end at one real wallet, so amounts and spending follow its own rules.
 * Credits are also written into two parallel lists before they are passed on, which lets a test
 * check what a screen paid and where. Setting an amount or spending leaves no note.
 */
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_manager.h"

/// One wallet in memory that notes every credit, for screens that pay.
class MemoryWallets final : public Object, public Velmora::Currency::IWalletManager {
public:
    using Config = Velmora::Currency::CurrencyConfig;
    using PlacementPtr = Velmora::Analytics::PlacementPtr;

    // The name is ignored: two names give the same wallet and the same balance.
    Velmora::Currency::Wallet& GetWallet(std::string_view) override { return wallet; }
    std::int64_t GetCurrentAmount(const Config& config) override { return wallet.GetCurrencyAmount(config); }
    std::int64_t GetEarnedAmount(const Config& config) override { return wallet.GetEarnedAmount(config); }
    std::int64_t GetSpentAmount(const Config& config) override { return wallet.GetSpentAmount(config); }
    void SetCurrencyAmount(const Config& config, std::int64_t amount, const PlacementPtr& placement) override {
        wallet.SetCurrencyAmount(config, amount, placement);
    }
    void IncreaseCurrencyAmount(const Config& config, std::int64_t amount, const PlacementPtr& placement) override {
        // Both lists grow by one per credit, so credits[i] belongs to places[i]. Credits of 50 and
        // then 20 leave {50, 20}, whatever the balance was before.
        credits.push_back(amount);
        places.push_back(Velmora::Analytics::Placement::ToString(placement.get()));
        wallet.IncreaseCurrencyAmount(config, amount, placement);
    }
    bool TryReduceCurrencyAmount(const Config& config, std::int64_t amount, const PlacementPtr& placement) override {
        return wallet.TryReduceCurrencyAmount(config, amount, placement);
    }
    bool IsEnoughCurrency(const Config& config, std::int64_t amount) override {
        return wallet.IsEnoughCurrency(config, amount);
    }
    bool IsEnoughCurrency(const Velmora::Currency::CurrencyAmount& amount) override {
        return wallet.IsEnoughCurrency(amount);
    }

    // Open to tests for setting up a balance. A credit made directly on it, or through GetWallet,
    // changes the amount but bypasses both lists.
    Velmora::Currency::Wallet wallet;
    std::vector<std::int64_t> credits;
    /// The placement of each credit, as text.
    std::vector<std::string> places;

    BOOST_DESCRIBE_CLASS(MemoryWallets, (Object, Velmora::Currency::IWalletManager), (), (), ())
};
