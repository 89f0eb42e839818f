/*
 * Builds the waits a coroutine can `co_await` and carries them through its ready, suspend and
 * resume steps. A wait that is not over at once goes to the current world with its continuation,
 * filed under its phase. `Poll` then decides when it ends and leaves a cancellation in `_error`,
 * which `await_resume` throws inside the coroutine that waited.
 */
#include "engine/async/wait.h"

#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/world.h"

namespace {

// Clocks are sums of frame times; a deadline met to within this much is met.
constexpr double Slack = 1e-6;

}  // namespace

Wait::Wait(WaitPhase phase, std::function<bool()> isOver, CancellationToken token, bool askAtOnce)
    : _phase(phase), _isOver(std::move(isOver)), _token(std::move(token)), _askAtOnce(askAtOnce) {}

Wait Wait::In(WaitPhase phase) && {
    _phase = phase;
    return std::move(*this);
}

// A cancelled token answers false here, so even a condition that already holds goes on to `Poll`
// and ends in the exception.
bool Wait::await_ready() {
    return _askAtOnce && _isOver && !_token.IsCancellationRequested() && _isOver();
}

void Wait::await_suspend(Continuation next) {
    if (!Engine::Exists()) throw InvalidOperationException("Only a running engine can wait.");
    World::Current().AddWait(_phase, *this, std::move(next));
}

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
}

// Cancellation is looked at first, so it wins over a condition met at the same moment.
bool Wait::Poll() {
    if (_token.IsCancellationRequested()) {
        _error = std::make_exception_ptr(OperationCanceledException());
        return true;
    }
    return !_isOver || _isOver();
}

Wait NextFrame(CancellationToken token) {
    return Wait(WaitPhase::Frame, nullptr, std::move(token));
}

Wait NextPhysicsStep(CancellationToken token) {
    return Wait(WaitPhase::PhysicsStep, nullptr, std::move(token));
}

Wait EndOfFrame(CancellationToken token) {
    return Wait(WaitPhase::EndOfFrame, nullptr, std::move(token));
}

Wait Seconds(float seconds, CancellationToken token) {
    // Fixed when the wait is made, not when it is awaited: 0.5 seconds asked for at 10.0 end at
    // the first poll that reads 10.499999 or later.
    const double end = FrameTime::Now() + seconds;
    return Wait(
        WaitPhase::Frame, [end] { return FrameTime::Now() + Slack >= end; }, std::move(token));
}

Wait RealSeconds(float seconds, CancellationToken token) {
    const double end = FrameTime::UnscaledNow() + seconds;
    return Wait(
        WaitPhase::Frame, [end] { return FrameTime::UnscaledNow() + Slack >= end; }, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait(WaitPhase::Frame, std::move(condition), std::move(token), true);
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> ToTask(Wait wait) {
    co_await wait;
}
