#include "content/showcase/showcase_director.h"

#include <string>

#include "content/showcase/cab_driver.h"
#include "content/showcase/palette.h"
#include "content/showcase/street_prop.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace {

/// Whether the finger is on a button, which takes the press for itself.
bool OnButton(Vec2 position) {
    for (const UiHit& hit : UiSystem::Current().HitTestAll(position))
        if (hit.object && hit.object->GetInParent<Button>()) return true;
    return false;
}

}  // namespace

bool ShowcaseDirector::IsMirrored() const {
    return camera && camera->mirrored;
}

void ShowcaseDirector::SetMirrored(bool mirrored) {
    if (camera) camera->mirrored = mirrored;
    // Orange while the street is mirrored, green when it is as built.
    if (mirrorFace) mirrorFace->color = mirrored ? palette::MirroredOrange : palette::ButtonGreen;
}

void ShowcaseDirector::ToggleMirror() {
    SetMirrored(!IsMirrored());
    if (mirrorButton) {
        Tweens::Kill(*mirrorButton, true);
        Tweens::PunchScale(*mirrorButton, {0.12f, 0.12f, 0}, 0.4f, 6);
    }
    if (sounds && click) sounds->PlayOneShot(click, 0.6f);
}

void ShowcaseDirector::OnFrame() {
    ReadFinger();
    Burst(FrameTime::Delta());
    if (turntable) turntable->Rotate({0, 40 * FrameTime::Delta(), 0});
    if (driver && driver->Laps() != _laps) {
        _laps = driver->Laps();
        for (const Ref<StreetProp>& prop : props)
            if (prop) prop->PutBack();
    }
}

void ShowcaseDirector::ReadFinger() {
    if (!driver) return;
    // A press that starts on the street holds the pedal until the finger lifts; one on a button is the button's.
    if (Input::PressedThisFrame()) driver->SetPedal(Input::IsPressed() && !OnButton(Input::Position()));
    if (!Input::IsPressed()) driver->SetPedal(false);
}

void ShowcaseDirector::OnLateFrame() {
    if (!driver) return;
    Vec3 position = driver->Owner().Position();
    if (camera) {
        camera->Owner().SetPosition(position + cameraOffset);
        camera->Owner().LookAt(position + Vec3(0, 0, lookAhead));
    }
    if (guide && driver->route) {
        const VertexPath& path = driver->route->Vertices();
        guide->points.clear();
        for (float ahead = 2.6f; ahead <= 44 && driver->Travelled() + ahead <= path.Length(); ahead += 2)
            guide->AddPoint(path.PointAtDistance(driver->Travelled() + ahead) + Vec3(0, 0.03f, 0));
    }
}

void ShowcaseDirector::Burst(float seconds) {
    if (!bills || !driver) return;
    SceneObject& cab = driver->Owner();
    _burstTimer -= seconds;
    if (_burstTimer <= 0) {
        _burstTimer = 3;
        bills->Owner().SetPosition(cab.Position() + cab.Forward() * 12.f + Vec3(0, 0.4f, 0));
        bills->Emit(bills->burst);
        _steerTimer = 0.55f;
        _chimed = false;
    }
    // After the burst has risen, every bill flies into the cab; before the first burst there is nothing to steer.
    if (_steerTimer > 0) _steerTimer = std::max(0.f, _steerTimer - seconds);
    if (_steerTimer != 0) return;
    Vec3 target = cab.Position() + Vec3(0, 1, 0);
    for (Particle& bill : bills->Particles()) {
        if (bill.age >= bill.lifetime) continue;
        bill.position = Lerp(bill.position, target, Clamp01(seconds * 7));
        bill.velocity = Vec3(0);
        if (glm::length(bill.position - target) < 0.4f) {
            bill.age = bill.lifetime;
            TakeBill();
        }
    }
}

void ShowcaseDirector::TakeBill() {
    _bills++;
    if (counter) counter->SetText(std::to_string(_bills));
    if (counterCard) {
        Tweens::Kill(*counterCard, true);
        Tweens::PunchScale(*counterCard, {0.1f, 0.1f, 0}, 0.25f, 4);
    }
    // One chime for the first bill of a burst; the rest only run the counter.
    if (!_chimed && sounds && chime) sounds->PlayOneShot(chime, 0.5f);
    _chimed = true;
}
