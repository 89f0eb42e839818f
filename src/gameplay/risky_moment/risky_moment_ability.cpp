/*
 * Links the near-miss detector to the popup view and to the car's collisions and revives.
 * Initialize starts the count, while the listeners live from activation to deactivation. A
 * detector event ends in a popup; a hit or a revive ends in stopping or restarting the detector.
 */
#include "gameplay/risky_moment/risky_moment_ability.h"

#include "common/events/observable_extensions.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/hit_data.h"
#include "gameplay/risky_moment/risky_moment_detector.h"
#include "gameplay/risky_moment/risky_moment_view.h"

using namespace Velmora::DisposableActions;

namespace CorvaneGames::Rvq3d::RiskyMoment {

int RiskyMomentAbility::GetCountRiskyMoment() const {
    return riskyMomentDetector ? riskyMomentDetector->GetCountRiskyMoment() : 0;
}

void RiskyMomentAbility::Initialize() {
    if (riskyMomentDetector) riskyMomentDetector->StartTracking();
}

void RiskyMomentAbility::OnActivated() {
    if (riskyMomentDetector)
        _disposable.Add(AddListener(riskyMomentDetector->Triggered,
                                    [this](const RiskyMomentEvent& moment) { OnTriggered(moment); }));
    if (auto* collision = GetAbility<CarCollisionAbility>())
        _disposable.Add(AddListener(collision->HitAction, [this](const HitData& hit) { OnHit(hit); }));
    if (auto* death = GetAbility<DeathAbility>())
        _disposable.Add(AddListener(death->ResurrectAction, [this] {
            if (riskyMomentDetector) riskyMomentDetector->StartTracking();
        }));
}

void RiskyMomentAbility::OnDeactivated() {
    // Matches OnActivated, which adds a full set of listeners each time; without this, a
    // reactivated car would handle one near miss twice.
    _disposable.Dispose();
}

void RiskyMomentAbility::OnTriggered(const RiskyMomentEvent& moment) {
    if (!riskyMomentView || !moment.other) return;
    const Vec3 car = Unit() ? Unit()->Owner().Position() : Owner().Position();
    // The popup goes to the point of the passed collider nearest the car, not to that object's
    // centre.
    riskyMomentView->Show(moment.other->ClosestPoint(car), moment.isAdvancedStage);
}

void RiskyMomentAbility::OnHit(const HitData& hit) {
    if (!riskyMomentDetector) return;
    // Stopping comes first even for a light hit: it forgets what is inside the zone, so the car
    // just touched doesn't count as a miss when it leaves. After 4 misses a light traffic hit
    // restarts from 0, while any other hit keeps the 4 and stops counting.
    riskyMomentDetector->StopTracking();
    if (hit.Source == HitSource::EnemyCar && hit.IsLightHit) riskyMomentDetector->StartTracking();
}

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
