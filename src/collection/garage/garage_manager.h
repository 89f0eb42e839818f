#pragma once

#include <memory>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

class GarageManagerConfig;
class ICharacterSkinsManager;
class InventoryCarReward;
namespace Velmora::Inventory {
class IInventoryManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}

/// Turns cash-car rewards into owned cars: it puts a car's items into the inventory and announces the car, whose
/// panel in the garage then unlocks it.
class IGarageManager {
public:
    virtual ~IGarageManager() = default;

    /// Raised with the car's id after its reward was opened.
    virtual Velmora::DisposableActions::DisposableAction<int>& OnOpenCashCar() = 0;
    /// A reward whose item kind names no car counts as a car still to win.
    virtual bool IsAllCashCarUnlocked() const = 0;
    /// Null when no locked car came up in a thousand draws.
    virtual std::shared_ptr<InventoryCarReward> GetRandomLockedCashCarReward() const = 0;
    /// With nobody listening the car is unlocked here, so that it is not lost.
    virtual void OpenCashCar(const InventoryCarReward& carReward) = 0;
};

/// The garage service, reading its cars from the one `GarageManagerConfig`. It keeps nothing of its own: ownership is
/// the skin collection's and the inventory's.
class GarageManager final : public Object, public IGarageManager, public IInitializableAsync {
public:
    static constexpr int MaxDraws = 1000;

    void Inject(Injector& inject) override;
    /// Takes the config; done before it returns.
    Task<> Initialize() override;

    Velmora::DisposableActions::DisposableAction<int>& OnOpenCashCar() override { return _onOpenCashCar; }
    bool IsAllCashCarUnlocked() const override;
    std::shared_ptr<InventoryCarReward> GetRandomLockedCashCarReward() const override;
    void OpenCashCar(const InventoryCarReward& carReward) override;

private:
    /// `InvalidOperationException` before start-up.
    const GarageManagerConfig& Config() const;

    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    const GarageManagerConfig* _config = nullptr;
    Velmora::DisposableActions::DisposableAction<int> _onOpenCashCar;
};
