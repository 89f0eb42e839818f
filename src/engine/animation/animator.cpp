/*
 * Keeps named switches with blended weights and uses them to pose limbs each frame. Gameplay flips
 * switches through SetBool; OnLateFrame then calls Advance, which moves the clocks and weights,
 * puts the limbs back to rest and runs the poses, which read those values back through Weight,
 * SecondsOn and Time.
 */
#include "engine/animation/animator.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

const Animator::Switch* Animator::Find(std::string_view name) const {
    for (const Switch& each : _switches)
        if (each.name == name) return &each;
    return nullptr;
}

bool Animator::GetBool(std::string_view name) const {
    const Switch* found = Find(name);
    return found && found->on;
}

Animator::Switch& Animator::FindOrAdd(std::string_view name) {
    for (Switch& each : _switches)
        if (each.name == name) return each;
    // A new switch starts off with weight 0. The reference holds only until another switch is
    // added, as the vector may then move its elements.
    return _switches.emplace_back(Switch{std::string(name)});
}

void Animator::SetBool(std::string_view name, bool value) {
    Switch& found = FindOrAdd(name);
    // Only going from off to on restarts the clock, so gameplay may set true every frame without
    // resetting it.
    if (value && !found.on) found.secondsOn = 0;
    found.on = value;
}

float Animator::Weight(std::string_view name) const {
    const Switch* found = Find(name);
    return found ? found->weight : 0;
}

float Animator::SecondsOn(std::string_view name) const {
    const Switch* found = Find(name);
    // Drops to 0 as soon as the switch goes off, although its weight is still fading.
    return found && found->on ? found->secondsOn : 0;
}

void Animator::AddLimb(SceneObject& limb) {
    _limbs.push_back({limb, limb.LocalPosition(), limb.LocalRotation()});
}

void Animator::AddPose(Pose pose) {
    _poses.push_back(std::move(pose));
}

void Animator::Advance(float seconds) {
    float animated = seconds * _speed;
    _time += animated;
    // Blending follows the frame, not the speed, so a held figure still settles when a switch changes.
    float blendStep = _blendSeconds > 0 ? seconds / _blendSeconds : 1;
    // With a blend time of 0.15, a frame of 0.03 seconds moves a weight by 0.2, so a full change
    // takes five frames. A blend time of 0 or less snaps at once.
    for (Switch& each : _switches) {
        each.weight = MoveTowards(each.weight, each.on ? 1.f : 0.f, blendStep);
        if (each.on) each.secondsOn += animated;
    }
    // Limbs whose object is gone must leave the list before the next loop dereferences them.
    std::erase_if(_limbs, [](const Limb& limb) { return !limb.object; });
    // Poses multiply onto the present rotation; without this reset their turns would pile up from
    // frame to frame.
    for (const Limb& limb : _limbs) limb.object->SetLocalPosition(limb.position).SetLocalRotation(limb.rotation);
    for (const Pose& pose : _poses) Log::Guarded([&] { pose(*this); });
}

void Animator::OnLateFrame() {
    Advance(FrameTime::Delta());
}
