#include "content/showcase/street_prop.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace {

/// How a crash throws the prop: up by this share of the blow, and spun at this many radians a second.
constexpr float LiftShare = 0.45f;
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
    if (Ref<Rigidbody> body = Owner().Get<Rigidbody>()) {
        float strength = glm::length(blow);
        body->AddForce(blow * 0.5f + Vec3(0, strength * LiftShare, 0), ForceMode::Impulse);
        Vec3 side = glm::cross(Axis::Up, blow.x == 0 && blow.z == 0 ? Axis::Forward : glm::normalize(blow));
        body->SetAngularVelocity(side * Spin + Vec3(0, Spin * 0.4f, 0));
    }
    if (burst) {
        burst->Owner().SetPosition(contact.point);
        burst->Emit(burst->burst);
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
