#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"

namespace detail {
class TweenCore;
}

/// Steps every running tween once a frame, after routines and tasks, and wakes whoever awaits a tween that ended.
/// `Engine::Module<TweenRunner>()` makes it when the first tween is made; the functions in `Tweens` reach it.
class TweenRunner final : public EngineModule {
public:
    static TweenRunner& Current();

    void Animate() override;
    /// One step by these amounts of scaled and real time; `Animate` passes the frame's.
    void Advance(float scaledSeconds, float realSeconds);

    /// Starts running a new tween.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    /// The ends of tweens killed between steps are told on the next one; awaiters wake then.
    void Ended(std::shared_ptr<detail::TweenCore> tween);

    /// The tweens that run by themselves (not parts of a sequence) and are not dead.
    std::vector<std::shared_ptr<detail::TweenCore>> Running() const;
    int RunningCount() const { return int(Running().size()); }

private:
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> _ended;
};
