/*
 * Decides in the physics step whether the car leaves marks and draws them in the frame step. A
 * change of that decision starts or ends a skid: starting takes two marks from the pool and plays
 * the sound, ending stops the sound and lets the marks fade back into the pool. Braking comes in
 * from outside through `OnStopping` and `OnStopped`, while drifting is worked out here.
 */
#include "gameplay/skid_marks/skid_marks.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/skid_marks/skid_marks_pool.h"

namespace CorvaneGames::Rvq3d {

void SkidMarks::OnCreate() {
    if (!_rigidbody) _rigidbody = Owner().Get<Rigidbody>();
    if (_skidMarksPool) _skidMarksPool->Initialize();
    if (auto audio = AudioManagerOld::Instance()) audio->UpdateSkidsVolume(1);
}

float SkidMarks::Yaw() const {
    // Brings the angle into the range above -180 up to 180, so a small sway to either side stays
    // small: 350 becomes -10, and `std::abs` then gives 10.
    float yaw = Owner().LocalEulerAngles().y;
    while (yaw > 180) yaw -= 360;
    while (yaw <= -180) yaw += 360;
    return yaw;
}

void SkidMarks::OnPhysicsStep() {
    const float speed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0;
    const bool drifting = std::abs(Yaw()) > DriftAngle && speed > DriftSpeed;
    // Braking needs no sway or speed of its own. A body with all its constraints frozen leaves no
    // marks in either case.
    if (_isStopping || drifting)
        EnableSkidMarks(!_rigidbody || _rigidbody->Constraints() != Freeze::All);
    else
        EnableSkidMarks(false);
}

void SkidMarks::OnFrame() {
    if (!_isEmitting || !_carPartControl) return;
    const auto& wheels = _carPartControl->BackWheels;
    // Mark i follows wheel i. This holds because an ended skid takes its marks off the front of
    // the list, so the next pair starts at index 0 again.
    for (std::size_t i = 0; i < _skidMarks.size() && i < wheels.size(); i++) {
        if (!_skidMarks[i] || !wheels[i]) continue;
        const Vec3 wheel = wheels[i]->Position();
        _skidMarks[i]->AddPoint({wheel.x, _highOffset, wheel.z});
    }
    auto audio = AudioManagerOld::Instance();
    if (!audio) return;
    audio->UpdateDriftVolumeWithRotation(Owner().LocalEulerAngles().y);
    if (_isStopping && _rigidbody) {
        const Vec3 velocity = _rigidbody->Velocity();
        // This passes the squared speed: a velocity of 3 and 4 along two axes gives 25, not 5.
        audio->UpdateDriftVolumeWithSpeed(glm::dot(velocity, velocity));
    }
}

void SkidMarks::EnableSkidMarks(bool on) {
    // Called every physics step, so an unchanged state must return here; otherwise each step would
    // take two more marks.
    if (!_carPartControl || _carPartControl->BackWheels.empty() || on == _isEmitting) return;
    _isEmitting = on;
    auto audio = AudioManagerOld::Instance();
    if (on) {
        AddSkidMarks();
        if (audio) audio->PlayDriftSound();
    } else {
        if (audio) audio->StopDriftSound();
        if (!_skidMarks.empty()) DisableSkidMarks(_skidMarks);
    }
}

void SkidMarks::AddSkidMarks() {
    if (!_skidMarksPool) return;
    for (int i = 0; i < 2; i++)
        if (Ref<SkidMark> mark = _skidMarksPool->GetObject(Vec3(0), Quat(1, 0, 0, 0), Owner()))
            _skidMarks.push_back(mark);
}

void SkidMarks::DisableSkidMarks(std::vector<Ref<SkidMark>>& marks) {
    const std::size_t count = std::min<std::size_t>(2, marks.size());
    // The marks leave the list before they fade, so a new skid can start with fresh ones while the
    // old lines are still dimming.
    std::vector<Ref<SkidMark>> done(marks.begin(), marks.begin() + std::ptrdiff_t(count));
    marks.erase(marks.begin(), marks.begin() + std::ptrdiff_t(count));
    // The callback holds the pool and the mark, not this component, so it does not rely on the
    // component when the fade ends.
    Ref<SkidMarksPool> pool = _skidMarksPool;
    for (const Ref<SkidMark>& mark : done)
        if (mark)
            mark->FadeOut([pool, mark] {
                if (pool) pool->PullObject(mark);
            });
}

void SkidMarks::OnStopping(bool stopping) {
    _isStopping = stopping;
}

void SkidMarks::OnStopped() {
    // Left set, the flag would switch the marks on again at the next physics step.
    _isStopping = false;
    EnableSkidMarks(false);
}

void SkidMarks::SetCurrentCarModel(Ref<Gameplay::Player::CarPartControl> model) {
    _carPartControl = std::move(model);
}

}  // namespace CorvaneGames::Rvq3d
