#include "persistence/economy/wallet_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "persistence/economy/currency_config.h"
#include "persistence/save/progress_interfaces.h"

namespace Velmora::Currency {

void WalletManager::Inject(Injector& inject) {
    inject(_progressManager);
}

Task<> WalletManager::Initialize() {
    _record = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    for (auto& [walletId, data] : _record->Wallets) {
        auto early = _wallets.find(walletId);
        if (early == _wallets.end()) {
            CreateWallet(walletId, data);
            continue;
        }
        // A wallet asked for before the saves were read stood on a throw-away record: it takes the saved amounts, and
        // the record takes its data object, so the early reader neither hides the saved cash nor overwrites it.
        if (data) early->second->SetData(*data);
        data = early->second->SharedData();
    }
    for (auto& [walletId, wallet] : _wallets)
        if (!_record->Wallets.contains(walletId)) _record->Wallets[walletId] = wallet->SharedData();
    return CompletedTask();
}

Wallet& WalletManager::CreateWallet(const std::string& walletId, std::shared_ptr<WalletData>& data) {
    if (auto found = _wallets.find(walletId); found != _wallets.end()) return *found->second;
    // A wallet saved as null comes back empty, and the record gets the wallet's own data again.
    if (!data) data = std::make_shared<WalletData>();
    auto wallet = std::make_unique<Wallet>(data);
    DisposableActions::AddListener(wallet->ChangedAction(), [this] { SetDirty(); });
    return *_wallets.emplace(walletId, std::move(wallet)).first->second;
}

Wallet& WalletManager::GetWallet(std::string_view walletId) {
    if (auto found = _wallets.find(walletId); found != _wallets.end()) return *found->second;
    // A new wallet is saved with the next write of the key; making it is no change by itself.
    std::string id(walletId);
    return CreateWallet(id, _record->Wallets[id]);
}

std::int64_t WalletManager::GetCurrentAmount(const CurrencyConfig& config) {
    return GetWallet(config.WalletId).GetCurrencyAmount(config);
}

std::int64_t WalletManager::GetEarnedAmount(const CurrencyConfig& config) {
    return GetWallet(config.WalletId).GetEarnedAmount(config);
}

std::int64_t WalletManager::GetSpentAmount(const CurrencyConfig& config) {
    return GetWallet(config.WalletId).GetSpentAmount(config);
}

void WalletManager::SetCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                      const Analytics::PlacementPtr& placement) {
    GetWallet(config.WalletId).SetCurrencyAmount(config, amount, placement);
    SetDirty();
}

void WalletManager::IncreaseCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                           const Analytics::PlacementPtr& placement) {
    GetWallet(config.WalletId).IncreaseCurrencyAmount(config, amount, placement);
    SetDirty();
}

bool WalletManager::TryReduceCurrencyAmount(const CurrencyConfig& config, std::int64_t amount,
                                            const Analytics::PlacementPtr& placement) {
    const bool reduced = GetWallet(config.WalletId).TryReduceCurrencyAmount(config, amount, placement);
    SetDirty();
    return reduced;
}

bool WalletManager::IsEnoughCurrency(const CurrencyConfig& config, std::int64_t amount) {
    return GetWallet(config.WalletId).IsEnoughCurrency(config, amount);
}

bool WalletManager::IsEnoughCurrency(const CurrencyAmount& amount) {
    if (!amount.CurrencyConfig) throw NullReferenceException("the amount names no currency");
    return IsEnoughCurrency(*amount.CurrencyConfig, amount.Amount);
}

void WalletManager::SetDirty() {
    if (_progressManager) _progressManager->SetDirty(SaveKey);
}

}  // namespace Velmora::Currency
