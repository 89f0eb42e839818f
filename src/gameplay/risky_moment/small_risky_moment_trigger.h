#pragma once

#include "gameplay/risky_moment/ride_close_detector.h"

namespace CorvaneGames::Rvq3d::RiskyMoment {

/// The inner zone: what passes through it as well came especially close. It notes arrivals whether or not the main
/// zone is counting, and forgets them only when the main zone says so.
class SmallRiskyMomentTrigger : public RideCloseDetector {
public:
    bool Contains(const Collider& collider) const { return IsTracked(collider); }
    void RemoveFromTracking(const Collider& collider) { Forget(collider); }

    void OnEnable() override;

private:
    bool _sized = false;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
