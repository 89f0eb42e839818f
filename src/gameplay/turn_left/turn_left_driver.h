#pragma once

#include <memory>
#include <string>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CarControlCondition;
class CarPathPair;
class IHapticFeedbackManager;
class TurnLeftSegment;
struct HitData;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// Hands the crossing's cars to the player one at a time: the current one waits with its arrow until a touch sends
/// it, drives across at full throttle, and once through the next one is handed over after a pause.
class TurnLeftDriver : public Component {
public:
    static constexpr float DefaultTutorialDelay = 5;

    void Init(Ref<TurnLeftSegment> segment, std::shared_ptr<CarControlCondition> condition);
    void SetCarPathPair(CarPathPair& pair);
    void TryActivateNextCar();
    void Resurrect();
    bool CanCarControl() const;
    Velmora::UnitsExtensions::GameUnit* CurrentCar() const { return _currentCar.Get(); }
    /// True once the current car was sent.
    bool IsCarMoving() const { return _isCarMove; }

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    /// True for the next car, false when none is left.
    Velmora::DisposableActions::DisposableAction<bool> CarSwitched;
    Velmora::DisposableActions::DisposableAction<> CarFinished, AnyCarHit;

    /// Seconds between a car being through and the next one handed over.
    float _activateNextCarDelay = 1.5f;
    float tutorialDelay = DefaultTutorialDelay;
    std::string tutorialText = "Tap to drive";

private:
    void OnCarArrived();
    void OnCarHit(const HitData& hit);
    void StartHint();
    void StopHint();
    Routine Hint();
    Routine SelfCruise(Ref<Velmora::UnitsExtensions::GameUnit> car);

    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    std::shared_ptr<CarControlCondition> _carControlCondition;
    Ref<TurnLeftSegment> _turnLeftSegment;
    Ref<Velmora::UnitsExtensions::GameUnit> _currentCar;
    Ref<CarPathPair> _currentPair;
    bool _isCarMove = false;
    RoutineHandle _hint;
    /// The current car's finish and collisions.
    Velmora::DisposableActions::CompositeDisposable _driveDisposable, _startDisposable;
};
