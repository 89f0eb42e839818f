/*
 * Plays tweens on one timeline by turning the sequence's progress into seconds and sending each
 * part to that time less its own start. The Sequence methods only pick a start time and hand the
 * part to SequenceCore::Add, which keeps it and lengthens the duration when needed. Gaps and
 * callbacks are Interval tweens, so they take the same path as any other part.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_core.h"

#include "engine/core/log.h"

namespace detail {

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> part) {
    if (!part) return;
    // A live parent means that the part already belongs to a sequence; taking in the root would
    // make the sequence contain itself.
    if (part.get() == &Root() || !part->parent.expired()) {
        Log::Warning("A tween can be part of one sequence only, and not of itself.");
        return;
    }
    part->parent = weak_from_this();
    part->position = -1;
    _lastStart = at;
    // Only a part that ends later stretches the sequence: 2 seconds inserted at 3 turn a length of
    // 4 into 5, while one ending at 3.5 leaves it at 4.
    duration = std::max(duration, at + part->TotalDuration());
    _parts.push_back({at, std::move(part)});
}

void SequenceCore::Apply(float progress) {
    double time = double(progress) * duration;
    bool forward = time >= _time;
    _time = time;
    // Backwards the later parts step back first, so that where parts overlap the earlier one has the last word.
    auto step = [&](Part& part) {
        // Stepping a part can run a callback that kills the sequence, so this is checked before
        // each part and the remaining ones stay where they are. The time is negative for a part
        // not yet reached.
        if (!Root().killed) part.tween->GoTo(time - part.at);
    };
    if (forward)
        std::ranges::for_each(_parts, step);
    else
        std::ranges::for_each(_parts | std::views::reverse, step);
}

void SequenceCore::Restarted() {
    // Sends the parts to before their start, last one first, so that the earliest of overlapping
    // parts writes last. The time of -1 then makes the next step count as forward.
    for (Part& part : _parts | std::views::reverse) part.tween->GoTo(-1);
    _time = -1;
}

}  // namespace detail

namespace {

// The cast is unchecked, so a Sequence must be made on a SequenceCore.
detail::SequenceCore& Timeline(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore&>(*core);
}

std::shared_ptr<detail::TweenCore> Callback(std::function<void()> callback) {
    auto call = std::make_shared<detail::Interval>();
    call->onComplete = std::move(callback);
    return call;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (_core) Timeline(_core).Add(_core->duration, Tween::Core(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // The part added last may be a gap, a callback or an inserted tween: after Insert at 2
    // seconds, a joined tween starts at 2 as well.
    if (_core) Timeline(_core).Add(Timeline(_core).LastStart(), Tween::Core(tween));
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (_core) Timeline(_core).Add(seconds, Tween::Core(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto gap = std::make_shared<detail::Interval>();
    gap->duration = std::max(seconds, 0.f);
    if (_core) Timeline(_core).Add(_core->duration, gap);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_core) Timeline(_core).Add(_core->duration, Callback(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (_core) Timeline(_core).Add(seconds, Callback(std::move(callback)));
    return *this;
}
