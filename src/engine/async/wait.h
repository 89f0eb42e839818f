#pragma once

#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

/// The moments of a frame at which waiting tasks and routines go on.
enum class WaitPhase { PhysicsStep, Frame, EndOfFrame };

/// Something for a task or routine to `co_await`. A cancelled token ends the wait with an `OperationCanceledException`
/// the next time its phase comes round.
class [[nodiscard]] Wait {
public:
    /// `isOver` is asked each time `phase` comes round; without one, the first time ends the wait.
    Wait(WaitPhase phase, std::function<bool()> isOver, CancellationToken token, bool askAtOnce = false);

    /// The same wait, looked at in another phase.
    Wait In(WaitPhase phase) &&;

    bool await_ready();
    void await_suspend(Continuation next);
    void await_resume() const;

    /// For the frame loop.
    bool Poll();

private:
    WaitPhase _phase;
    std::function<bool()> _isOver;
    CancellationToken _token;
    bool _askAtOnce;
    std::exception_ptr _error;
};

/// After the `OnFrame` calls of a later frame.
Wait NextFrame(CancellationToken token = {});
/// After the next physics step has been simulated.
Wait NextPhysicsStep(CancellationToken token = {});
/// After this frame has been drawn.
Wait EndOfFrame(CancellationToken token = {});
/// Scaled time. Even 0 seconds waits for the next frame.
Wait Seconds(float seconds, CancellationToken token = {});
Wait RealSeconds(float seconds, CancellationToken token = {});
/// The condition is asked at once and then every frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// A wait as a task, for `WhenAny` and `WhenAll`.
Task<> ToTask(Wait wait);
