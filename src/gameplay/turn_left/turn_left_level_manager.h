#pragma once

#include <memory>
#include <string>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Camera;
class CarControlCondition;
class GameCanvasControl;
class ILevelProgressManager;
class IGameplaySessionManager;
class TurnLeftDriver;
class TurnLeftSegment;
namespace Analytics {
class IGameAnalytics;
}
namespace Game {
class ITurnLeftProgressManager;
}
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::Inventory {
class IInventoryManager;
}
namespace Velmora::Vip {
class IVipManager;
}

/// Runs the bonus crossing: builds the chosen layout, frames it, glides the camera from car to car, and pays the
/// reward, which grows with every crossing won before, once the last car is through.
class TurnLeftLevelManager : public Component {
public:
    static Ref<TurnLeftLevelManager> Instance() { return _instance; }

    /// Cash for the crossing won after `completedBefore` others.
    static int RewardFor(int completedBefore, bool vip, float bonusMultiplier);

    /// The result screen's revive: the crashed car is handed back where it stopped.
    void Resurrect();
    /// Once at least two cars are through.
    bool CanRevive() const { return _finishedCarsCount > 1; }
    /// "finished/total".
    std::string GetProgress() const;
    Ref<TurnLeftSegment> Segment() const { return _turnLeftSegment; }
    Ref<TurnLeftDriver> Driver() const { return _turnLeftDriver; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    /// Builds the crossing before any of its cars initializes.
    void OnStart() override;
    void OnDestroy() override;

    /// The cash currency.
    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    Ref<Camera> _camera;
    Ref<TurnLeftDriver> _turnLeftDriver;
    /// Shown once a car has crashed.
    Ref<SceneObject> _ground;
    /// The heads-up display, made at level start.
    Template _canvasesPrefab;
    /// What the heads-up display asks the player to do.
    std::string instructionText = "TAP TO DRIVE";
    /// What its city panel calls the level.
    std::string levelTitle = "BONUS LEVEL";
    /// Seconds the camera takes from one car to the next.
    float cameraGlideSeconds = 1;

private:
    void OnCarSwitched(bool success);
    void OnCarFinished();
    void OnAnyCarHit();
    void MoveCamera();
    void CompleteLevel();

    static inline Ref<TurnLeftLevelManager> _instance;

    Velmora::Vip::IVipManager* _vipManager = nullptr;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    Game::ITurnLeftProgressManager* _turnLeftProgressManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    IGameplaySessionManager* _gameplaySessionManager = nullptr;

    Ref<GameCanvasControl> _canvas;
    std::shared_ptr<CarControlCondition> _carControlCondition;
    Ref<TurnLeftSegment> _turnLeftSegment;
    int _cameraOffsetIndex = 0;
    int _finishedCarsCount = 0;
    bool _completed = false;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
