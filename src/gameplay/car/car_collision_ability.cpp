/*
 * Translates detector contacts into HitData and passes triggers through while the ability is
 * active. For a contact, the handler fills in the record, notifies the object that was struck, and
 * raises HitAction last, so the other side has reacted before the car's own listeners run. Without
 * a detector nothing is subscribed.
 */
#include "car_collision_ability.h"

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/hitable.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/traffic/enemy_car_control.h"

using namespace Velmora::DisposableActions;

void CarCollisionAbility::OnActivated() {
    if (!collisionDetector) return;
    _disposable.Add(AddListener(collisionDetector->CollisionEnterAction, [this](const Contact* const& contact) {
        if (contact) CollisionEnterHandler(*contact);
    }));
    _disposable.Add(AddListener(collisionDetector->TriggerEnterAction,
                                [this](Collider* const& other) { TriggerEnterAction.Invoke(other); }));
}

void CarCollisionAbility::OnDeactivated() {
    _disposable.Dispose();
}

void CarCollisionAbility::CollisionEnterHandler(const Contact& contact) {
    HitData hit;
    Vec3 position = Unit() ? Unit()->Owner().Position() : Owner().Position();
    hit.ContactPoint = contact.point;
    // Points from the contact to the car on the ground plane, with a fixed upward part, and is not
    // normalized. A car at x 3, z 4 touched at x 1, z 4 gets (2, 0.5, 0).
    hit.ForceDirection = {position.x - contact.point.x, 0.5f, position.z - contact.point.z};
    const std::string tag = contact.other ? contact.other->Tag() : std::string();
    if (tag == "EnemyCar")
        hit.Source = HitSource::EnemyCar;
    else if (tag == "Man")
        hit.Source = HitSource::Man;
    else if (tag == "EnemyTrain")
        hit.Source = HitSource::Train;
    const Vec3 impulse = contact.impulse;
    // Compares squared lengths, avoiding a root: with the default 1000, an impulse of length 30
    // (900) is light and one of 32 (1024) is not.
    hit.IsLightHit = glm::dot(impulse, impulse) < lowCollisionForce;
    if (contact.other)
        if (Ref<EnemyCarControl> traffic = contact.other->Get<EnemyCarControl>()) CollidedEnemyCarControl = traffic;
    if (contact.other)
        if (Ref<IHitable> hitable = contact.other->Get<IHitable>())
            hitable->GotHit(hit.ForceDirection, contact.point, hit.IsLightHit);
    // A scrape that goes on touching is one risky moment, not one a frame.
    const float now = float(FrameTime::Now());
    // The time is stamped only when the delay has passed, so a long scrape reports again later:
    // with a delay of 1, contacts at 10, 10.5 and 11.2 report at 10 and 11.2. The very low initial
    // time lets the first contact through.
    if (now > _lastCollisionEnemyCarTime + doubleCollisionDelay) {
        if (contact.other)
            if (Ref<IRiskyObject> risky = contact.other->Get<IRiskyObject>()) risky->OnRiskyMomentHappened();
        _lastCollisionEnemyCarTime = now;
    }
    // Light hits count too, and listeners of HitAction already see this hit in the count.
    _countHit++;
    HitAction.Invoke(hit);
}
