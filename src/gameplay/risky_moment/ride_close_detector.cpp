/*
 * Records the game time at which each accepted collider entered the zone, keyed by instance id.
 * Derived zones read the time through EntryTime and must call Forget or ForgetAll themselves,
 * because nothing here handles an exit.
 */
#include "gameplay/risky_moment/ride_close_detector.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace CorvaneGames::Rvq3d::RiskyMoment {

void RideCloseDetector::SetTriggerSize(float delta) {
    if (!_triggerCollider || !_carCollider) return;
    // The growth is shared by both sides: a delta of 3.5 leaves 1.75 on each side of the car. The
    // height stays the car's own.
    _triggerCollider->SetSize(_carCollider->Size() + Vec3(delta, 0, delta));
    _triggerCollider->SetCenter(_carCollider->Center());
}

bool RideCloseDetector::IsOtherCar(const Collider& collider) {
    // Only what the car could run into: a passenger's boarding zone is no near miss.
    if (collider.IsTrigger()) return false;
    auto tagged = [](const SceneObject& object) {
        return std::ranges::find(OtherCarTag, object.Tag()) != OtherCarTag.end();
    };
    // The collider's own tag is tried first, then its body's, so an untagged part of a tagged car
    // still counts.
    if (tagged(collider.Owner())) return true;
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body && tagged(body->Owner());
}

void RideCloseDetector::OnTriggerEnter(Collider& other) {
    // The IsTracked check keeps the first entry time if the same collider reports entering again.
    if (!IsOtherCar(other) || IsTracked(other) || !Noting()) return;
    _trackingObjects[other.GetInstanceID()] = FrameTime::Now();
}

bool RideCloseDetector::IsTracked(const Collider& collider) const {
    return _trackingObjects.contains(collider.GetInstanceID());
}

void RideCloseDetector::Forget(const Collider& collider) {
    _trackingObjects.erase(collider.GetInstanceID());
}

const double* RideCloseDetector::EntryTime(const Collider& collider) const {
    auto found = _trackingObjects.find(collider.GetInstanceID());
    // The pointer leads into the map, so use it before the entry is forgotten.
    return found == _trackingObjects.end() ? nullptr : &found->second;
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
