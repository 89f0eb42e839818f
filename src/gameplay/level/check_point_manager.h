#pragma once

#include "common/events/composite_disposable.h"
#include "engine/scene/component.h"

class ILevelProgressManager;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// Counts the check points the car reaches on a level, saves the count, and at level start puts the car back at the
/// last saved one.
class CheckPointManager : public Component {
public:
    /// How far into the resumed path the car is placed, in route units.
    static constexpr float DistanceTravelledCheckPointOffset = 1;

    /// Called by the path follower as it initializes.
    void SetCarToCheckPoint(Velmora::UnitsExtensions::GameUnit& car);
    int GetCheckPoint() const;
    /// Called by drop-off points; the saved value only grows.
    void AddCheckPoint();
    void ResetCheckPoint();

    void Inject(Injector& inject) override;
    void OnDestroy() override;

private:
    int Level() const;
    /// Whether the game loader says the turn-left bonus level is played.
    static bool IsTurnLeft();

    ILevelProgressManager* _levelProgressManager = nullptr;
    int _currentCheckPoint = 0;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
