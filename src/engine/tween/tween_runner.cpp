#include "engine/tween/tween_runner.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

TweenRunner& TweenRunner::Current() {
    return Engine::Module<TweenRunner>();
}

void TweenRunner::Animate() {
    Advance(FrameTime::Delta(), FrameTime::UnscaledDelta());
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenRunner::Ended(std::shared_ptr<detail::TweenCore> tween) {
    _ended.push_back(std::move(tween));
}

void TweenRunner::Advance(float scaledSeconds, float realSeconds) {
    // Tweens made during the step (by a callback, say) begin on the next one.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; i++) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (tween->IsDead() || !tween->parent.expired()) continue;
        if (tween->TargetLost()) {
            // Silently: whatever its callbacks would touch went with the target.
            tween->killed = true;
            Ended(tween);
            continue;
        }
        if (!tween->playing || tween->completed) continue;
        try {
            tween->GoTo(tween->position + (tween->unscaled ? realSeconds : scaledSeconds));
        } catch (...) {
            // A getter or setter that fails would fail again every frame: this tween is over, the others go on.
            Log::Exception();
            tween->killed = true;
            Ended(tween);
            continue;
        }
        if (tween->completed && !tween->killed) {
            Ended(tween);
            if (tween->autoKill && tween->onKill && !tween->TargetLost()) Log::Guarded(tween->onKill);
        }
    }
    Sweep();
}

void TweenRunner::Sweep() {
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsDead() || !tween->parent.expired(); });
    // Waking an awaiter may end more tweens; those wake in this same pass.
    for (size_t i = 0; i < _ended.size(); i++) {
        std::vector<Continuation> awaiters = std::exchange(_ended[i]->awaiters, {});
        for (const Continuation& next : awaiters) Log::Guarded([&] { next(); });
    }
    _ended.clear();
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenRunner::Running() const {
    std::vector<std::shared_ptr<detail::TweenCore>> running;
    for (const auto& tween : _tweens)
        if (!tween->IsDead() && tween->parent.expired() && !tween->TargetLost()) running.push_back(tween);
    return running;
}
