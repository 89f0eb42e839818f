#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/tween/tween.h"

namespace detail {

/// The state of one tween, and the timeline that every kind of tween shares: a delay, then runs of `duration`
/// seconds. Kinds differ in what `Apply` sets. Only the tween files include this.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    /// Instead of `ease`, when set.
    std::optional<Curve> curve;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    std::string stringId;
    std::optional<int> intId;
    Ref<Object> target;
    std::function<void()> onStart, onStep, onComplete, onKill;

    /// The sequence this is part of.
    std::weak_ptr<TweenCore> parent;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    /// Seconds since it began, delay included. Parts of a sequence begin before their time, at -1.
    double position = 0;
    std::vector<Continuation> awaiters;

    bool HasTarget() const { return target.Id() != 0; }
    bool TargetLost() const { return HasTarget() && !target; }
    bool ForEver() const { return loops < 0; }
    /// Delay and all runs; one run stands for all of a tween without end inside a sequence.
    float TotalDuration() const;
    /// Killed, or complete and dropped.
    bool IsDead() const { return killed || (completed && autoKill); }
    bool IsPending() const { return !killed && !completed && !TargetLost(); }
    TweenCore& Root();

    /// Moves the timeline to `position` (delay included), setting values and making calls on the way.
    void GoTo(double position);
    /// The values at the end of the current run, for a tween without end that is completed.
    void GoToEndOfRun();

protected:
    /// Takes the start values.
    virtual void Begin() {}
    /// Sets the values at `progress` of a run: 0 the start, 1 the end, eased (so it may overshoot).
    virtual void Apply(float progress) = 0;
    /// A run starts over from the start values.
    virtual void Restarted() {}
    /// The eased progress at `fraction` of run number `run`.
    float Progress(int run, float fraction) const;

private:
    void Call(const std::function<void()>& callback) const;

    int _run = -1;
};

/// Holds on without changing anything: a delayed call, or a gap in a sequence.
class Interval final : public TweenCore {
protected:
    void Apply(float) override {}
};

}  // namespace detail
