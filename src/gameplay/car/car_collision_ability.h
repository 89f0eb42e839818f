#pragma once

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/hit_data.h"

class Collider;
struct Contact;
class EnemyCarControl;
namespace Gameplay::Player {
class CollisionDetector;
}

/// Turns the contacts of the car's collision detector into hit records: what was hit, how hard, and from where. It
/// counts the hits of the level and passes triggers on to the driving.
class CarCollisionAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// Collisions this level, read by the level analytics.
    int CountHit() const { return _countHit; }

    Velmora::DisposableActions::DisposableAction<HitData> HitAction;
    Velmora::DisposableActions::DisposableAction<Collider*> TriggerEnterAction;
    /// The last traffic car touched.
    Ref<EnemyCarControl> CollidedEnemyCarControl;
    Ref<Gameplay::Player::CollisionDetector> collisionDetector;
    /// A contact impulse whose squared length is below this is a light hit.
    float lowCollisionForce = 1000;
    /// In seconds: contacts closer together than this report one near miss.
    float doubleCollisionDelay = 1;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Every contact the detector reports.
    virtual void CollisionEnterHandler(const Contact& contact);

private:
    int _countHit = 0;
    /// In seconds of game time.
    float _lastCollisionEnemyCarTime = -1e9f;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
