/*
 * Applies the size delta on the first enabling only, so switching the zone off and on does not
 * apply it again.
 */
#include "gameplay/risky_moment/small_risky_moment_trigger.h"

#include "gameplay/risky_moment/risky_moment_constants.h"

namespace CorvaneGames::Rvq3d::RiskyMoment {

void SmallRiskyMomentTrigger::OnEnable() {
    if (_sized) return;
    _sized = true;
    SetTriggerSize(Config::SmallTriggerSizeDelta);
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
