/*
 * Carries the calls on a tween handle over to the core that its copies share. Settings, elapsed
 * time and completion belong to the handle's own core, while the controls and the activity checks
 * go through its Root. On an empty handle settings and controls do nothing. Kill and Complete
 * first bring the values to their end where asked, then report the root to the TweenRunner.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_runner.h"

// Expands to two statements, the second a return, so it must stand last in a setter and cannot be
// the body of an if without braces.
#define FARELOOP_SET(member, value)   \
    if (_core) _core->member = value; \
    return *this

Tween& Tween::SetEase(Ease ease) {
    // Drops a curve set earlier, so that the latest call decides the shape.
    if (_core) _core->curve.reset();
    FARELOOP_SET(ease, ease);
}

Tween& Tween::SetEase(const Curve& curve) {
    FARELOOP_SET(curve, curve);
}

Tween& Tween::SetDelay(float seconds) {
    FARELOOP_SET(delay, std::max(seconds, 0.f));
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) _core->loopType = type;
    // Any negative count becomes -1, for ever, and 0 becomes a single run.
    FARELOOP_SET(loops, loops < 0 ? -1 : std::max(loops, 1));
}

Tween& Tween::SetId(std::string id) {
    FARELOOP_SET(stringId, std::move(id));
}

Tween& Tween::SetId(int id) {
    FARELOOP_SET(intId, id);
}

Tween& Tween::SetTarget(Ref<Object> target) {
    FARELOOP_SET(target, std::move(target));
}

Tween& Tween::SetUnscaled(bool unscaled) {
    FARELOOP_SET(unscaled, unscaled);
}

Tween& Tween::SetRelative(bool relative) {
    FARELOOP_SET(relative, relative);
}

Tween& Tween::SetAutoKill(bool autoKill) {
    FARELOOP_SET(autoKill, autoKill);
}

Tween& Tween::OnStart(std::function<void()> callback) {
    FARELOOP_SET(onStart, std::move(callback));
}

Tween& Tween::OnStep(std::function<void()> callback) {
    FARELOOP_SET(onStep, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    FARELOOP_SET(onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback) {
    FARELOOP_SET(onKill, std::move(callback));
}

#undef FARELOOP_SET

bool Tween::IsActive() const {
    return _core && !_core->Root().IsDead() && !_core->Root().TargetLost();
}

bool Tween::IsPlaying() const {
    return IsActive() && _core->Root().playing && !_core->Root().completed;
}

bool Tween::IsComplete() const {
    // Looks at this core and not at the root, so a part can be complete while its sequence still
    // plays.
    return _core && _core->completed;
}

float Tween::Elapsed() const {
    // The position is negative before the start, as for a part just added to a sequence at -1;
    // that reads as 0 seconds.
    return _core ? float(std::max(_core->position, 0.0)) : 0;
}

float Tween::Duration() const {
    if (!_core) return 0;
    return _core->ForEver() ? INFINITY : _core->TotalDuration();
}

bool Tween::IsPending() const {
    return _core && _core->Root().IsPending();
}

void Tween::await_suspend(Continuation next) const {
    // The core needs no null check: a coroutine suspends only after await_ready found the tween
    // pending, which an empty handle never is.
    _core->Root().awaiters.push_back(std::move(next));
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    detail::TweenCore& root = _core->Root();
    // The jump has to come before the root is marked killed, since a sequence skips its parts once
    // that is set. A root that loops for ever has no total to go to, so it finishes its current
    // run.
    if (complete) {
        if (root.ForEver())
            root.GoToEndOfRun();
        else
            root.GoTo(root.TotalDuration());
    }
    // Set before the callback runs, so that a kill from within a sequence's part already stops the
    // parts after it.
    root.killed = true;
    if (root.onKill && !root.TargetLost()) Log::Guarded(root.onKill);
    // While the engine goes, nobody is left to wake.
    if (Engine::Exists()) TweenRunner::Current().Ended(root.shared_from_this());
}

void Tween::Pause() {
    if (IsActive()) _core->Root().playing = false;
}

void Tween::Play() {
    if (IsActive()) _core->Root().playing = true;
}

void Tween::Rewind() {
    if (!IsActive()) return;
    detail::TweenCore& root = _core->Root();
    // Position counts the delay too, so 0 is the start of the delay and playing again waits
    // through it.
    root.GoTo(0);
    root.completed = false;
    root.playing = false;
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Complete() {
    if (!IsActive()) return;
    detail::TweenCore& root = _core->Root();
    // A tween that loops for ever is killed even with auto-kill off, as it has no last run to rest
    // at.
    if (root.ForEver() || root.autoKill) return Kill(true);
    root.GoTo(root.TotalDuration());
    // The tween stays usable here, but the runner is still told, as in Kill, for the sake of those
    // awaiting it.
    if (Engine::Exists()) TweenRunner::Current().Ended(root.shared_from_this());
}
