#include "content/showcase/showcase_director.h"

#include "content/showcase/palette.h"
#include "content/showcase/toy_models.h"
#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

bool ShowcaseDirector::IsMirrored() const {
    return camera && camera->mirrored;
}

void ShowcaseDirector::SetMirrored(bool mirrored) {
    if (camera) camera->mirrored = mirrored;
    // Orange while the street is mirrored, green when it is as built.
    if (mirrorFace) mirrorFace->color = mirrored ? palette::MirroredOrange : palette::ButtonGreen;
}

void ShowcaseDirector::OnFrame() {
    float seconds = FrameTime::Delta();
    Drive(seconds);
    Burst(seconds);
}

void ShowcaseDirector::Drive(float seconds) {
    if (!cab) return;
    _travelled += Speed * seconds;
    if (_travelled > Loop) _travelled -= Loop;
    Vec3 position = cab->Position();
    position.z = _travelled;
    cab->SetPosition(position);
    float spin = glm::degrees(_travelled / ToyModels::WheelRadius);
    for (const Ref<SceneObject>& wheel : wheels)
        if (wheel) wheel->SetLocalEulerAngles({spin, 0, 0});
    if (camera) {
        camera->Owner().SetPosition(position + cameraOffset);
        camera->Owner().LookAt(position + Vec3(0, 0, lookAhead));
    }
    if (turntable) turntable->Rotate({0, 40 * seconds, 0});
    if (guide) {
        guide->points.clear();
        for (float ahead = 2.6f; ahead <= 44; ahead += 2) guide->AddPoint({position.x, 0.03f, position.z + ahead});
    }
}

void ShowcaseDirector::Burst(float seconds) {
    if (!bills || !cab) return;
    _burstTimer -= seconds;
    if (_burstTimer <= 0) {
        _burstTimer = 3;
        bills->Owner().SetPosition(cab->Position() + Vec3(0, 0.4f, 12));
        bills->Emit(bills->burst);
        _steerTimer = 0.55f;
    }
    // After the burst has risen, every bill flies into the cab; before the first burst there is nothing to steer.
    if (_steerTimer > 0) _steerTimer = std::max(0.f, _steerTimer - seconds);
    if (_steerTimer != 0) return;
    Vec3 target = cab->Position() + Vec3(0, 1, 0);
    for (Particle& bill : bills->Particles()) {
        bill.position = Lerp(bill.position, target, Clamp01(seconds * 7));
        bill.velocity = Vec3(0);
        if (glm::length(bill.position - target) < 0.4f) bill.age = bill.lifetime;
    }
}
