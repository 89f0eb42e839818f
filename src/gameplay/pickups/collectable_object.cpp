/*
 * Fixes the order of a pickup for the derived classes, which supply only ProcessCollect. The
 * collider is looked up once on creation, and an object without one is still collectable.
 */
#include "gameplay/pickups/collectable_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/feedback/audio_manager_old.h"

namespace {

constexpr float CollectVolume = 0.5f;

}  // namespace

void CollectableObject::OnCreate() {
    _collider = Owner().Get<Collider>();
}

void CollectableObject::Collect() {
    // Goes first, so the collider is already off while the rest of the pickup runs.
    SetColliderEnabled(false);
    PlaySound();
    ProcessCollect();
}

void CollectableObject::SetColliderEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void CollectableObject::PlaySound() {
    // The sound player says nothing while the sound switch is off.
    if (Ref<AudioManagerOld> audio = AudioManagerOld::Instance()) audio->PlayCollectMoneySound(CollectVolume);
}
