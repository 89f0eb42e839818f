#pragma once

#include <functional>

#include "engine/tween/tween.h"

/// Tweens one after another, or side by side, played as one tween: `Tweens::NewSequence()` makes one. Parts added
/// take their start values when the sequence reaches them, and the sequence owns them from then on: they no longer
/// run by themselves. A sequence eases linearly unless told otherwise.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the part added last.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};
