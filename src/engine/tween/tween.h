#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/async_state.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

class Curve;

namespace detail {
class TweenCore;
}

/// What a tween does when one run is over and more are asked for.
enum class LoopType {
    /// Starts over from its start values.
    Restart,
    /// Runs back to its start values, then forth again: two runs make one there and back.
    Yoyo,
};

/// A running animation of some value towards another over time: made by the functions in `Tweens`, stepped by the
/// `TweenRunner` once a frame after routines and tasks. This is a handle; copies share the tween.
///
/// A tween starts in the frame it is made, takes its start values when its delay is over, and lands exactly on its
/// end values. Unless told otherwise it eases out-quad, follows scaled time, runs once and is dropped when complete.
/// A tween with a target dies silently with it: no callback runs into a destroyed scene.
///
/// Settings return the handle, for chaining; they are meant for a tween that has not begun. On a tween inside a
/// sequence, the controls (kill, pause, rewind...) act on the outermost sequence.
class Tween {
public:
    /// No tween: inactive, and awaiting it ends at once.
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// A designer's curve from run time (0..1) to progress; it lands on the end when it ends at 1.
    Tween& SetEase(const Curve& curve);
    Tween& SetDelay(float seconds);
    /// `loops` runs in all; -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetId(int id);
    /// The object whose life the tween shares. Tweens of scene objects have theirs already.
    Tween& SetTarget(Ref<Object> target);
    /// Real time, so the tween runs on while the game is slowed or stopped (the user interface at time scale 0).
    Tween& SetUnscaled(bool unscaled = true);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// A tween that is not killed when complete stays at its end, to be rewound and played again.
    Tween& SetAutoKill(bool autoKill);

    /// When the delay is over and the tween takes its start values; once.
    Tween& OnStart(std::function<void()> callback);
    /// After every step that moved it.
    Tween& OnStep(std::function<void()> callback);
    /// When the last run is over; never for one that loops for ever.
    Tween& OnComplete(std::function<void()> callback);
    /// When it is killed or, complete, dropped; not when its target dies.
    Tween& OnKill(std::function<void()> callback);

    /// Neither killed nor dropped: it may still move.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played, delay included.
    float Elapsed() const;
    /// Of all runs with the delay; infinite when it loops for ever.
    float Duration() const;

    /// Stops it where it is or, with `complete`, at its end values (the end of this run for one without end).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Back to the start values, before the delay, and paused.
    void Rewind();
    /// Rewinds and plays.
    void Restart();
    /// Jumps to the end; kills it unless auto-kill is off.
    void Complete();

    /// Waiting for a tween ends when it is complete or killed, or its target died.
    bool await_ready() const { return !IsPending(); }
    void await_suspend(Continuation next) const;
    void await_resume() const {}

    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }

protected:
    static const std::shared_ptr<detail::TweenCore>& Core(const Tween& tween) { return tween._core; }
    bool IsPending() const;

    std::shared_ptr<detail::TweenCore> _core;
};
