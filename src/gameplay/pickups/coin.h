#pragma once

#include <string>

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "gameplay/pickups/collectable_object.h"
#include "gameplay/pickups/poolable.h"

class Floater;
class ILevelProgressManager;
class IBillsCollectedManager;
namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Currency {
class IWalletManager;
class CurrencyConfig;
}  // namespace Velmora::Currency
namespace Velmora::Inventory {
class IInventoryManager;
}

/// A bill on the road: driven through, it bursts, pays five cash times the player's bonus multiplier and counts as
/// collected on this level, so that a replay does not show it again.
class Coin : public CollectableObject, public IPoolable {
public:
    static constexpr int CashValue = 5;

    void OnSpawn() override;
    void OnDespawn() override;

    void Inject(Injector& inject) override;
    void OnCreate() override;

    /// Raised after the bill has paid.
    Velmora::DisposableActions::DisposableAction<> Collected;
    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    /// The template names the cash by its config id; the bill finds the config when it is first collected.
    std::string currencyConfigId;

protected:
    void ProcessCollect() override;
    virtual void OnCollected();

private:
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    IBillsCollectedManager* _billsCollectedManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Ref<Floater> _floater;
};
