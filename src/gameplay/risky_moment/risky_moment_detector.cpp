/*
 * Decides on exit whether a pass was a near miss, using the entry time kept by the base class. A
 * quick pass raises the event, then the count, then the passed object's own reaction.
 * StartTracking and StopTracking switch this on and off; the base class asks Noting before it
 * records an arrival.
 */
#include "gameplay/risky_moment/risky_moment_detector.h"

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/risky_moment/risky_moment_constants.h"
#include "gameplay/risky_moment/small_risky_moment_trigger.h"

namespace CorvaneGames::Rvq3d::RiskyMoment {

namespace {

/// The near-missed thing's reaction: on the collider's object, else on its body's.
Ref<IRiskyObject> RiskyObjectOf(const Collider& collider) {
    if (auto own = collider.Owner().Get<IRiskyObject>()) return own;
    if (auto body = collider.AttachedRigidbody()) return body->Owner().Get<IRiskyObject>();
    return nullptr;
}

}  // namespace

void RiskyMomentDetector::OnEnable() {
    // The box is sized on the first enable only; later enables leave it alone.
    if (_sized) return;
    _sized = true;
    SetTriggerSize(Config::StandardTriggerSizeDelta);
}

void RiskyMomentDetector::StartTracking() {
    _riskyMomentCount = 0;
    _tracking = true;
}

void RiskyMomentDetector::StopTracking() {
    _tracking = false;
    ForgetAll();
}

void RiskyMomentDetector::OnTriggerExit(Collider& other) {
    if (!_tracking || !IsOtherCar(other)) return;
    // The limit is inclusive: in at 10.0 and out at 10.8 counts, out at 11.5 doesn't.
    if (const double* entered = EntryTime(other); entered && FrameTime::Now() - *entered <= Config::TimeThreshold) {
        Vec3 velocity = _driftCarRootRigidbody ? _driftCarRootRigidbody->Velocity() : Vec3(0);
        // Squares are compared, which saves a root: speed 30 gives 900 and stays standard, 32
        // gives 1024 and can be advanced. The small zone must be asked before the removal below.
        const bool advanced = _smallTrigger && _smallTrigger->Contains(other) &&
                              glm::dot(velocity, velocity) > Config::SquaredSpeedThreshold;
        if (Triggered.HasListeners()) Triggered.Invoke({&other, advanced});
        _riskyMomentCount++;
        if (Ref<IRiskyObject> risky = RiskyObjectOf(other)) risky->OnRiskyMomentHappened();
    }
    // Forgotten even after too long a stay; otherwise the old entry time would block a new one on
    // the next pass.
    Forget(other);
    if (_smallTrigger) _smallTrigger->RemoveFromTracking(other);
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
