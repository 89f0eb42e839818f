#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"
#include "gameplay/car/base_car_ability.h"

class Collider;
class ManControl;
class PickUpPointActivity;
class CarInteraction;
namespace Velmora::Vip {
class IVipManager;
}
namespace Velmora::Inventory {
class IInventoryManager;
}
namespace Velmora::Currency {
class IWalletManager;
class CurrencyConfig;
}  // namespace Velmora::Currency

namespace Gameplay::Player {

/// The player car's driving: the finger held on the screen becomes the car's speed along the route; the trigger zones
/// of the pick-up and drop-off points slow it down and stop it; it keeps the riding passengers and pays their fares.
class PathFollowerAbility : public BaseCarAbility {
public:
    int PassengersCount() const { return int(_currentMansRiding.size()); }
    /// The riders; when there are none, one default passenger is made and seated first.
    std::vector<Ref<ManControl>>& CurrentMansRiding();
    void AddPassenger(Ref<ManControl> man) { _currentMansRiding.push_back(std::move(man)); }
    /// The level's distance counter in route units; it never decreases while driving.
    float DistanceTravelled() const { return _distanceTravelled; }
    bool IsAtDropOffStop() const { return _isAtDropOffStop; }
    int BusinessmanCashToGive() const { return _businessmanCashToGive; }

    /// Lets the car drive again after a stop.
    void PermitRunning(bool permit);
    /// The level's cash unit, drawn once: 20 to 44.
    int GetRandomCash();
    void CalculateBusinessmanMoney();
    /// Pays one delivered passenger's fare; `dropOffPosition` places the cash pop-up.
    void GiveMoney(bool isBusinessman, Ref<SceneObject> dropOffPosition);
    /// For a resume: the distance counter becomes the finished route plus `offset`.
    void SetPosOnCurrentPaths(float offset);
    void SetEnableInvestorVFxs(bool enable);
    void PassengerBoardingComplete();
    void TryGettingCarInteraction();

    void Inject(Injector& inject) override;
    void OnPhysicsStep() override;

    // Class-wide: the game has one player car.
    /// The car is in a stop approach.
    static inline bool _slowDown = false;
    /// The car stands at a stop line.
    static inline bool _fullStop = false;

    /// Set by the level-complete flow: no more control.
    bool levelComplete = false;
    /// Set by the level-complete flow: the car drives on by itself.
    bool selfCruise = false;
    /// An investor was already placed for this car.
    bool wasBusinessmanPickUp = false;
    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    /// The template names the fares' currency by its config id; the car finds the config when it initializes.
    std::string currencyConfigId;
    /// Seated when the car starts at a check point.
    Template _defaultMan;
    Ref<SceneObject> investorVFxs;
    bool callForRidePanelCalled = false, enableCallRidePanel = false;
    Template MoneyPopUptext;
    Ref<CarInteraction> carInteraction;
    /// Speed factor over the covered fraction (0..1) of a stop approach.
    Curve _stopCurve;
    /// The point whose indicator the car entered last.
    Ref<::PickUpPointActivity> PickUpPointActivity;

protected:
    void Construct() override;
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void TriggerEnterHandler(Collider& other);
    void HandleDeathAction();
    /// Asks the screens for the call-for-ride panel once the car has slowed into the drop-off's approach.
    Routine CallForRide();
    void ShowCashPop(std::int64_t amount, Ref<SceneObject> dropOffPosition);
    bool IsDead();
    /// The first special behaviour among the car's children, looked up afresh.
    Ref<CarInteraction> FindCarInteraction() const;

    Velmora::Vip::IVipManager* _vipManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;

    std::vector<Ref<ManControl>> _currentMansRiding;
    bool _isAtDropOffStop = false;
    // A stop approach, in route units.
    float _distanceToStop = 0, _distanceToStopLeft = 0;
    float _speedBeforeStop = 0;
    /// 0 until drawn.
    int _randomCash = 0;
    float _distanceTravelled = 0;
    int _businessmanCashToGive = 0;
    Velmora::DisposableActions::CompositeDisposable _followerDisposable;
};

}  // namespace Gameplay::Player
