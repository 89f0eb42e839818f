/*
 * Keeps one distance along the current path and turns it into the body's position and rotation.
 * Setting a path, jumping to a distance, driving and a revival all end in UpdatePositionOnPath,
 * the one place that moves the body. The path is borrowed as a plain pointer, and a caller has to
 * ask for the next one through TryUpdatePathIndex, since Move never changes it.
 */
#include "gameplay/car/rigidbody_path_move_ability.h"

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/level/level_manager.h"

using namespace Velmora::DisposableActions;

void RigidbodyPathMoveAbility::Initialize() {
    UpdatePositionOnPath();
}

void RigidbodyPathMoveAbility::OnActivated() {
    // A revived car is put back where it was on its route.
    if (auto* death = GetAbility<DeathAbility>())
        _disposable.Add(AddListener(death->ResurrectAction, [this] { UpdatePositionOnPath(); }));
}

void RigidbodyPathMoveAbility::OnDeactivated() {
    _disposable.Dispose();
}

void RigidbodyPathMoveAbility::SetVertexPath(const VertexPath* path, float distance) {
    _path = path;
    _distanceTravelled = distance;
    UpdatePositionOnPath();
}

void RigidbodyPathMoveAbility::SetPosOnCurrentPath(float distance) {
    _distanceTravelled = distance;
    UpdatePositionOnPath();
}

void RigidbodyPathMoveAbility::Move(float speed) {
    if (!IsActive()) return;
    // The distance is not clamped to the path's length, and IsArrived accepts an overshoot. At
    // speed 10 a step of 0.02 s adds 0.2.
    _distanceTravelled += speed * FrameTime::Delta();
    UpdatePositionOnPath();
}

void RigidbodyPathMoveAbility::TryUpdatePathIndex() {
    // With no path set the length test is skipped and the level is asked at once.
    if (_path && _distanceTravelled < _path->Length()) return;
    if (Ref<LevelManager> level = LevelManager::Instance(); level && Unit()) level->GetAPath(*Unit());
}

void RigidbodyPathMoveAbility::UpdatePositionOnPath() {
    if (!_path) return;
    _evaluatedPosition = _path->PointAtDistance(_distanceTravelled);
    // The car leans with the road's slope but never rolls.
    Vec3 angles = EulerAngles(_path->RotationAtDistance(_distanceTravelled));
    _rotation = Euler({angles.x, angles.y, 0});
    // The evaluated position is stored even without a body, and GetTimeOnPath reads it.
    if (!rigidbodyToMove) return;
    rigidbodyToMove->Owner().SetPosition(_evaluatedPosition).SetRotation(_rotation);
}

bool RigidbodyPathMoveAbility::IsArrived() const {
    return _path && _distanceTravelled >= _path->Length();
}

float RigidbodyPathMoveAbility::GetTimeOnPath() const {
    return _path ? _path->ClosestTime(_evaluatedPosition) : 0;
}
