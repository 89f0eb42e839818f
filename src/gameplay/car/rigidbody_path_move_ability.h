#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"

class Rigidbody;
class VertexPath;

/// Moves the car's body along one route path by distance; at the end of it, asks the level for the next one.
class RigidbodyPathMoveAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// `path` belongs to the level's path object and outlives the car's use of it. `distance` in route units.
    void SetVertexPath(const VertexPath* path, float distance);
    void SetPosOnCurrentPath(float distance);
    /// `speed` in route units per second, over the current time step; only while active.
    void Move(float speed);
    /// Asks `LevelManager` for the next path when none is set or this one is driven to its end.
    void TryUpdatePathIndex();
    void UpdatePositionOnPath();

    bool IsArrived() const;
    const VertexPath* CurrentPath() const { return _path; }
    float DistanceTravelled() const { return _distanceTravelled; }
    /// 0..1: the closest time on the path to the last evaluated position.
    float GetTimeOnPath() const;

    Ref<Rigidbody> rigidbodyToMove;

protected:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vec3 _evaluatedPosition{0};
    Quat _rotation{1, 0, 0, 0};
    float _distanceTravelled = 0;
    const VertexPath* _path = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
