/*
 * Keeps one pooled line from spawn to fade. Spawning clears what the last use left, points extend
 * the line, and a routine then lowers its alpha and reports the end through a callback.
 */
#include "gameplay/skid_marks/skid_mark.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/skid_marks/skid_marks_config.h"

namespace CorvaneGames::Rvq3d {

void SkidMark::OnSpawn(Vec3 position, Quat rotation) {
    // A fade left from the last use would go on dimming the new line and call its old callback.
    StopAllRoutines();
    PoolObject::OnSpawn(position, rotation);
    if (!_line) return;
    _line->points.clear();
    SetGradientAlpha(0.5f, 1);
}

void SkidMark::AddPoint(Vec3 point) {
    if (_line) _line->AddPoint(point);
}

void SkidMark::SetGradientAlpha(float alphaStart, float alphaEnd) {
    if (!_line) return;
    auto& keys = _line->gradient.alphaKeys;
    while (keys.size() < 2) keys.push_back({float(keys.size()), 1});
    keys[0].alpha = std::clamp(alphaStart, 0.f, 1.f);
    keys[1].alpha = std::clamp(alphaEnd, 0.f, 1.f);
}

void SkidMark::FadeOut(std::function<void()> onFinished) {
    StartRoutine(Fading(std::move(onFinished)));
}

Routine SkidMark::Fading(std::function<void()> onFinished) {
    co_await Seconds(SkidMarksConfig::DisablingDelay);
    // The second key decides the end because it starts higher: over 2 seconds of fading the first
    // goes from 0.5 to 0 in about half a second more than none per tenth, that is in 1 second, and
    // the second from 1 to 0 in 2.
    while (_line && _line->gradient.alphaKeys.size() >= 2 && _line->gradient.alphaKeys[1].alpha > 0) {
        co_await EndOfFrame();
        const float step = FrameTime::Delta() / SkidMarksConfig::DisablingDuration;
        const auto& keys = _line->gradient.alphaKeys;
        SetGradientAlpha(keys[0].alpha - step, keys[1].alpha - step);
    }
    if (onFinished) onFinished();
}

}  // namespace CorvaneGames::Rvq3d
