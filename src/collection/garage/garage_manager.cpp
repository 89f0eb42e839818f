#include "collection/garage/garage_manager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "collection/garage/garage_manager_config.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/skins/character_skins_manager.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "persistence/economy/inventory_item_config.h"
#include "persistence/economy/inventory_manager.h"
#include "services/configs/config_provider.h"

void GarageManager::Inject(Injector& inject) {
    inject(_configProvider, _inventoryManager, _characterSkinsManager);
}

Task<> GarageManager::Initialize() {
    _config = &_configProvider->Get<GarageManagerConfig>();
    return CompletedTask();
}

const GarageManagerConfig& GarageManager::Config() const {
    if (!_config) throw InvalidOperationException("the garage has not started");
    return *_config;
}

bool GarageManager::IsAllCashCarUnlocked() const {
    for (const std::shared_ptr<InventoryCarReward>& reward : Config().CashCarRewards) {
        std::optional<int> id = reward ? reward->CarId() : std::nullopt;
        if (!id || !_characterSkinsManager->IsUnlocked(CharacterSkinsManager::CashChar, *id)) return false;
    }
    return true;
}

std::shared_ptr<InventoryCarReward> GarageManager::GetRandomLockedCashCarReward() const {
    const auto& rewards = Config().CashCarRewards;
    if (rewards.empty()) return nullptr;
    for (int draw = 0; draw < MaxDraws; draw++) {
        const std::shared_ptr<InventoryCarReward>& reward =
            rewards[std::size_t(Random().Range(0, int(rewards.size())))];
        std::optional<int> id = reward ? reward->CarId() : std::nullopt;
        if (id && !_characterSkinsManager->IsUnlocked(CharacterSkinsManager::CashChar, *id)) return reward;
    }
    return nullptr;
}

void GarageManager::OpenCashCar(const InventoryCarReward& carReward) {
    if (carReward.ItemConfig) {
        std::vector<Velmora::Inventory::ItemPtr> items;
        // Counts stop at 32 bits; a larger amount asks for as many as a count holds.
        const auto count = std::int32_t(std::clamp<std::int64_t>(carReward.Amount(), 0, INT32_MAX));
        _inventoryManager->Create(*carReward.ItemConfig, count, items);
        for (const Velmora::Inventory::ItemPtr& item : items) {
            const Velmora::Inventory::IReadOnlyInventoryChanges* changes = nullptr;
            _inventoryManager->TryAddItem(item, changes, "garage");
        }
    }
    std::optional<int> id = carReward.CarId();
    if (!id) {
        Log::Error("[Garage Manager] The open car has no index!");
        return;
    }
    // The garage's cash pages own the car when they hear of it. With no garage in the scene (a reward received during
    // the loading screen or on the bonus crossing) nobody would, and the car would be lost: the service owns it then.
    if (!_onOpenCashCar.HasListeners()) _characterSkinsManager->Unlock(CharacterSkinsManager::CashChar, *id);
    _onOpenCashCar.Invoke(*id);
}
