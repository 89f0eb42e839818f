/*
 * Routes hit records from the unit's collision ability into HitHandle, which decides by source
 * whether the car dies and is thrown, then halts a dead car. The subscription lasts from
 * OnActivated to OnDeactivated; a unit without a collision ability gets none. Inject has to run
 * before Initialize, which reads the config through the injected provider.
 */
#include "gameplay/car/base_car_ability.h"

#include <algorithm>

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/hit_data.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "services/configs/config_provider.h"

using namespace Velmora::DisposableActions;

void BaseCarAbility::Inject(Injector& inject) {
    inject(_configProvider);
}

void BaseCarAbility::Initialize() {
    _carConfig = &_configProvider->Get<CarConfig>();
}

void BaseCarAbility::OnActivated() {
    if (auto* collision = GetAbility<CarCollisionAbility>())
        _disposable.Add(AddListener(collision->HitAction, [this](const HitData& hit) { HitHandle(hit); }));
}

void BaseCarAbility::OnDeactivated() {
    _disposable.Dispose();
}

void BaseCarAbility::HitHandle(const HitData& hit) {
    auto* death = GetAbility<DeathAbility>();
    // Normalizing a zero vector would give NaN; a zero direction instead makes the push and the
    // torque vanish.
    Vec3 direction = glm::length(hit.ForceDirection) > 1e-5f ? glm::normalize(hit.ForceDirection) : Vec3(0);
    float mass = MainRigidbody ? MainRigidbody->Mass() : 0;
    auto throwBody = [&](float push) {
        if (!MainRigidbody) return;
        // An impulse scaled by mass changes the velocity by the same amount for light and heavy
        // bodies, so `push` acts as a speed.
        MainRigidbody->AddForce(direction * push * mass, ForceMode::Impulse);
        MainRigidbody->AddTorque(direction * 100.f * mass, ForceMode::Impulse);
    };
    switch (hit.Source) {
        case HitSource::EnemyCar:
            // This leaves only the switch: the check for a dead car below still runs.
            if (hit.IsLightHit) break;
            if (death) death->Death();
            // The floor of 5 holds up to speed 32.5; at 39 the push is 6. The speed must be read
            // here, before it is zeroed below.
            throwBody(std::max(speed / 6.5f, 5.f));
            break;
        case HitSource::Train:
            if (death) death->Death();
            throwBody(7);
            break;
        case HitSource::Man:
            if (death) death->Death();
            break;
        case HitSource::None: break;
    }
    // Also a wreck that is hit again stops dead and crashes again.
    if (death && death->IsDeath) {
        speed = 0;
        if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayCarCrashSound(0.5f);
    }
}
