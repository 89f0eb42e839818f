#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "persistence/economy/currency_amount.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet.h"
#include "persistence/economy/wallet_data.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::Currency {

class CurrencyConfig;

/// The player's money. Every operation finds the wallet that the currency's `WalletId` names, making it on first use.
class IWalletManager {
public:
    virtual ~IWalletManager() = default;

    /// Made on first use; a new wallet is saved with the next write of the wallets.
    virtual Wallet& GetWallet(std::string_view walletId) = 0;
    virtual std::int64_t GetCurrentAmount(const CurrencyConfig& config) = 0;
    virtual std::int64_t GetEarnedAmount(const CurrencyConfig& config) = 0;
    virtual std::int64_t GetSpentAmount(const CurrencyConfig& config) = 0;
    virtual void SetCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                   const Analytics::PlacementPtr& placement) = 0;
    virtual void IncreaseCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                        const Analytics::PlacementPtr& placement) = 0;
    /// False, with nothing spent, when the current amount does not cover it.
    virtual bool TryReduceCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                         const Analytics::PlacementPtr& placement) = 0;
    /// True for an amount of 0 or less.
    virtual bool IsEnoughCurrency(const CurrencyConfig& config, std::int64_t amount) = 0;
    virtual bool IsEnoughCurrency(const CurrencyAmount& amount) = 0;
};

/// Keeps every wallet in one saved record under "Wallet". The wallets work on the record's own data objects, and any
/// change of a wallet, made here or on the wallet itself, marks the record dirty.
class WalletManager final : public Object, public IWalletManager, public IInitializableAsync {
public:
    static constexpr const char* SaveKey = "Wallet";

    /// The saved record: the data of each wallet by wallet id.
    class PersistentData final : public Object {
    public:
        std::map<std::string, std::shared_ptr<WalletData>> Wallets;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (Wallets), (), ())
    };

    void Inject(Injector& inject) override;
    /// Takes the saved record and loads its wallets.
    Task<> Initialize() override;

    Wallet& GetWallet(std::string_view walletId) override;
    std::int64_t GetCurrentAmount(const CurrencyConfig& config) override;
    std::int64_t GetEarnedAmount(const CurrencyConfig& config) override;
    std::int64_t GetSpentAmount(const CurrencyConfig& config) override;
    void SetCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                           const Analytics::PlacementPtr& placement) override;
    void IncreaseCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                const Analytics::PlacementPtr& placement) override;
    bool TryReduceCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                 const Analytics::PlacementPtr& placement) override;
    bool IsEnoughCurrency(const CurrencyConfig& config, std::int64_t amount) override;
    bool IsEnoughCurrency(const CurrencyAmount& amount) override;

private:
    Wallet& CreateWallet(const std::string& walletId, std::shared_ptr<WalletData>& data);
    void SetDirty();

    SaveProgress::IProgressManager* _progressManager = nullptr;
    /// A throw-away record until `Initialize` takes the saved one.
    std::shared_ptr<PersistentData> _record = std::make_shared<PersistentData>();
    std::map<std::string, std::unique_ptr<Wallet>, std::less<>> _wallets;
};

}  // namespace Velmora::Currency
