/*
 * Moves a tween along its timeline and turns each new position into values and callbacks. GoTo
 * waits out the delay, takes the start values once, finds the run and the fraction within it, then
 * hands the eased progress to Apply. Callbacks can kill the tween or its sequence, so that state
 * is checked again after onStart and onStep.
 */
#include "engine/tween/tween_core.h"

#include <cmath>

#include "engine/core/log.h"

namespace detail {

float TweenCore::TotalDuration() const {
    return delay + duration * float(ForEver() ? 1 : std::max(loops, 1));
}

TweenCore& TweenCore::Root() {
    TweenCore* root = this;
    while (auto parent = root->parent.lock()) root = parent.get();
    return *root;
}

float TweenCore::Progress(int run, float fraction) const {
    // Odd runs of a yoyo mirror the time before easing: run 1 at fraction 0.25 evaluates the ease
    // at 0.75.
    bool back = loopType == LoopType::Yoyo && run % 2 == 1;
    float t = back ? 1 - fraction : fraction;
    return curve ? curve->Evaluate(t) : Eased(ease, t);
}

void TweenCore::Call(const std::function<void()>& callback) const {
    if (callback && !TargetLost()) Log::Guarded(callback);
}

void TweenCore::GoTo(double to) {
    double from = position;
    position = to;
    if (TargetLost()) return;
    if (to < delay) {
        // Rewound to before its start: back to the values it started from.
        if (started && from >= delay) Apply(Progress(0, 0));
        completed = false;
        _run = -1;
        return;
    }
    double total = TotalDuration();
    // Resting at the end repeats no callbacks. Going back below the total gets past this and
    // clears `completed`.
    if (completed && !ForEver() && from >= total && to >= total) return;
    if (!started) {
        started = true;
        Begin();
        Call(onStart);
        if (TargetLost() || Root().killed) return;
    }

    double time = to - delay;
    int run = 0;
    float fraction = 1;
    bool finished = true;
    if (duration > 0 && (ForEver() || time < double(duration) * loops)) {
        run = int(std::floor(time / duration));
        fraction = float(std::clamp((time - double(run) * duration) / duration, 0.0, 1.0));
        finished = false;
    } else if (duration > 0) {
        // A yoyo of two loops ends in run 1 at fraction 1, which is its start value again.
        run = std::max(loops, 1) - 1;
    }
    // With runs of 1 second, a step from 0.9 to 1.2 sets progress 1 for run 0, then fraction 0.2
    // of run 1.
    if (_run >= 0 && run > _run) {
        // A run ended within this step: it gets its exact end before the next one begins.
        Apply(Progress(_run, 1));
        if (loopType == LoopType::Restart) Restarted();
    }
    _run = run;
    Apply(Progress(run, fraction));
    Call(onStep);
    // A callback may have killed the tween, or the sequence it is in.
    if (Root().killed) return;
    if (!finished) {
        completed = false;
    } else if (!completed) {
        completed = true;
        Call(onComplete);
    }
}

void TweenCore::GoToEndOfRun() {
    if (TargetLost()) return;
    if (!started) {
        started = true;
        Begin();
        Call(onStart);
    }
    Apply(Progress(std::max(_run, 0), 1));
    Call(onStep);
}

}  // namespace detail
