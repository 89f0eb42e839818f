#pragma once

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "gameplay/car/base_car_ability.h"

class Collider;
class EnemyCarControl;
class Target;

/// Drives one car of the bonus crossing along its short route: full throttle once sent, never braking for the
/// finger, until it reaches its own finish area and drives itself out. A crash ends the level; a revive puts it back
/// where it stopped.
class TurnLeftCarAbility : public BaseCarAbility {
public:
    /// One physics step: accelerate with `gas`, else roll down to the minimum speed with the brake lights on.
    void Move(bool gas);
    void SetSelfCruiseAreaId(int id) { _selfCruiseAreaId = id; }
    void SetActiveArrowObject(bool active);
    bool IsInSelfCruiseArea() const { return _selfCruiseArea; }
    /// A car through the crossing is out of the player's hands: what it meets on its way out no longer wrecks it.
    void HitHandle(const HitData& hit) override;

    /// Fired once, when the car enters its own finish area.
    Velmora::DisposableActions::DisposableAction<> SelfCruiseAreaArrived;
    bool WasFinished = false;

    /// The indicator that cheers when the car is through.
    Ref<Target> _target;
    Ref<SceneObject> activeArrowObject;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTriggerEntered(Collider* other);
    void OnResurrected();
    void SetRearLights(bool on);

    /// The traffic car it last ran into.
    Ref<EnemyCarControl> _collidedTrafficCar;
    int _selfCruiseAreaId = 0;
    bool _selfCruiseArea = false;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};
