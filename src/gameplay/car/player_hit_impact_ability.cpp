/*
 * Turns the collision ability's hit events into a medium haptic impact, but only for light hits by
 * an enemy car. Without a haptic manager the listener still runs and does nothing.
 */
#include "gameplay/car/player_hit_impact_ability.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/hit_data.h"

using namespace Velmora::DisposableActions;

void PlayerHitImpactAbility::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void PlayerHitImpactAbility::Initialize() {
    auto* collision = GetAbility<CarCollisionAbility>();
    // With no collision ability there is nothing to listen to.
    if (!collision) return;
    _disposable.Add(AddListener(collision->HitAction, [this](const HitData& hit) {
        if (hit.Source == HitSource::EnemyCar && hit.IsLightHit && _hapticFeedbackManager)
            _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    }));
}

void PlayerHitImpactAbility::Dispose() {
    _disposable.Dispose();
}
