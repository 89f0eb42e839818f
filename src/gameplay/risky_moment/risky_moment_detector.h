#pragma once

#include "common/events/disposable_action.h"
#include "gameplay/risky_moment/ride_close_detector.h"

class Rigidbody;

namespace CorvaneGames::Rvq3d::RiskyMoment {

class SmallRiskyMomentTrigger;

/// One near miss: what passed, and whether it came especially close at high speed.
struct RiskyMomentEvent {
    Collider* other = nullptr;
    bool isAdvancedStage = false;
};

/// The main zone: it counts a near miss whenever something comes in and leaves again within a second, and tells
/// that thing it was nearly hit.
class RiskyMomentDetector : public RideCloseDetector {
public:
    /// Counting from 0.
    void StartTracking();
    /// Stops counting and forgets what is inside.
    void StopTracking();
    int GetCountRiskyMoment() const { return _riskyMomentCount; }
    bool IsTracking() const { return _tracking; }

    void OnEnable() override;
    void OnTriggerExit(Collider& other) override;

    Velmora::DisposableActions::DisposableAction<RiskyMomentEvent> Triggered;
    Ref<SmallRiskyMomentTrigger> _smallTrigger;
    /// The car's swaying body, whose speed is the car's.
    Ref<Rigidbody> _driftCarRootRigidbody;

protected:
    bool Noting() const override { return _tracking; }

private:
    bool _tracking = true;
    bool _sized = false;
    int _riskyMomentCount = 0;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
