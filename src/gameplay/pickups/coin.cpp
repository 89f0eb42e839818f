/*
 * Turns a touch into a payout. The base class's Collect switches the collider off and plays the
 * sound, then ProcessCollect hides the bill, shows a burst, credits the wallet, reports and counts
 * it, and raises Collected. Spawning and despawning start and stop the floating, and spawning also
 * makes the bill collectable again.
 */
#include "gameplay/pickups/coin.h"

#include "collection/merge/inventory_manager_extension.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "features/achievements/bills_collected_manager.h"
#include "flow/level/cash_display.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/pickups/coins_vfx_pool.h"
#include "gameplay/pickups/floater.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/money.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/config_provider.h"

namespace {

/// The burst rises from above the bill.
constexpr float BurstHeight = 2;

}  // namespace

// Each of these may stay null. ProcessCollect tests every one before use, so a bill can still be
// collected where some are absent.
void Coin::Inject(Injector& inject) {
    inject.Optional(_walletManager);
    inject.Optional(_inventoryManager);
    inject.Optional(_gameAnalytics);
    inject.Optional(_levelProgressManager);
    inject.Optional(_billsCollectedManager);
    inject.Optional(_configProvider);
}

// The base call finds the collider; without it SetColliderEnabled would have nothing to switch.
void Coin::OnCreate() {
    CollectableObject::OnCreate();
    _floater = Owner().Get<Floater>();
}

void Coin::OnSpawn() {
    if (_floater) _floater->Activate();
    // Collect left the collider off, so a reused bill could not be touched again without this.
    SetColliderEnabled(true);
}

void Coin::OnDespawn() {
    if (_floater) _floater->Deactivate();
}

void Coin::ProcessCollect() {
    if (_floater) _floater->Deactivate();
    const Vec3 at = Owner().Position();
    Owner().SetActive(false);

    if (Ref<CoinsVfxPool> burst = CoinsVfxPool::Instance(); burst && burst->prefab)
        burst->Get(at + Vec3(0, BurstHeight, 0), NoRotation);

    // Without an inventory the multiplier is 1 and RoundMoney gets 5; a multiplier of 2 gives it
    // 10.
    const float multiplier =
        _inventoryManager ? InventoryManagerExtension::GetBonusCashMultiplier(*_inventoryManager) : 1;
    const std::int64_t amount = Velmora::Currency::RoundMoney(multiplier * float(CashValue));
    // A config already set wins over the id. Once found it is kept, so later collections skip the
    // lookup.
    if (!currencyConfig && _configProvider && !currencyConfigId.empty())
        currencyConfig = _configProvider->Get<Velmora::Currency::CurrencyConfig>(currencyConfigId);
    if (_walletManager && currencyConfig)
        _walletManager->IncreaseCurrencyAmount(*currencyConfig, amount,
                                               std::make_shared<Velmora::Analytics::Placement>());
    else
        Log::Error("A bill of {} has no wallet or currency to go to.", amount);
    if (_gameAnalytics) _gameAnalytics->SoftCurrency("coin_pickup", "coin_collect", int(amount));
    if (Ref<TopPanelControl> top = TopPanelControl::Instance(); top && top->CashDisplay)
        top->CashDisplay->IncreaseCashAnimation(0);
    if (_billsCollectedManager) {
        Ref<LevelManager> level = LevelManager::Instance();
        // The progress manager's level comes first, then the level manager's, and 0 when neither
        // exists.
        const int levelNumber = _levelProgressManager ? _levelProgressManager->CurrentLevel()
                                : level               ? level->currentLevelNumber
                                                      : 0;
        _billsCollectedManager->Add(1, levelNumber);
    }
    // Comes last, so listeners to Collected run after the wallet and the bill count have been
    // updated.
    OnCollected();
}

void Coin::OnCollected() {
    Collected.Invoke();
}
