#include "content/showcase/street_prop.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace {

/// How a crash throws the prop: on ahead a little faster than it was hit, up into the air, off to one side, and
/// spinning at this many radians a second.
constexpr float AheadShare = 1.3f;
constexpr float Lift = 5, LiftShare = 0.35f;
constexpr float Aside = 2.5f;
constexpr float Spin = 9;

}  // namespace

bool StreetProp::IsCrash(const Contact& contact) {
    return glm::dot(contact.impulse, contact.impulse) >= CrashImpulse * CrashImpulse;
}

void StreetProp::Hit(const Contact& contact) {
    _touches++;
    // The cab's contact says how hard it was pushed; the prop gets the same blow the other way.
    Vec3 blow = -contact.impulse;
    if (!IsCrash(contact)) {
        if (sound && knock) sound->PlayOneShot(knock, 0.5f);
        return;
    }
    _crashes++;
    Vec3 flight{0};
    if (Ref<Rigidbody> body = Owner().Get<Rigidbody>()) {
        // The cab gives way to nothing, so the blow is the prop's mass times the speed they closed at.
        float closing = glm::length(blow) / std::max(body->Mass(), 0.1f);
        Vec3 ahead = glm::normalize(Vec3(blow.x, 0, blow.z) + Vec3(0, 0, 1e-4f));
        Vec3 side = glm::cross(Axis::Up, ahead);
        // Off to the side of the cab's middle that it stood on.
        Vec3 cab = contact.thisCollider ? contact.thisCollider->Owner().Position() : contact.point;
        float away = glm::dot(Owner().Position() - cab, side) >= 0 ? 1.f : -1.f;
        flight = ahead * closing * AheadShare + Vec3(0, Lift + closing * LiftShare, 0) + side * (away * Aside);
        body->SetVelocity(flight);
        body->SetAngularVelocity(side * Spin + Vec3(0, Spin * 0.4f, 0));
    }
    if (burst) {
        // From the prop itself, which flies clear of the cab, rather than from the bumper where the cab hides it.
        burst->Owner().SetPosition(Owner().Position() + Vec3(0, 0.6f, 0));
        std::size_t before = burst->Particles().size();
        burst->Emit(burst->burst);
        // The bits fly on with the prop, so they are not left under the cab.
        for (std::size_t i = before; i < burst->Particles().size(); i++)
            burst->Particles()[i].velocity += flight * 0.8f;
    }
    if (sound && thud) sound->PlayOneShot(thud, 0.8f);
}

void StreetProp::PutBack() {
    Owner().SetPosition(_home).SetRotation(_homeRotation);
    if (Ref<Rigidbody> body = Owner().Get<Rigidbody>()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    _touches = _crashes = 0;
}

void StreetProp::OnCreate() {
    _home = Owner().Position();
    _homeRotation = Owner().Rotation();
}
