#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/task_completion_source.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"

namespace Corvane::Common::Async {

/// A wait that ran past its time limit.
struct TimeoutException : Exception {
    using Exception::Exception;
};

/// How an "OrTimeout" wait ended, when it did not end by its condition.
struct WaitOutcome {
    bool IsTimeout = false;
    bool IsCancelled = false;
};

/// Waits and races over the engine's tasks. Every wait resumes on the main thread, in the frame loop.
namespace Tasks {

/// No time limit.
inline constexpr TimeSpan Infinite = TimeSpan(-TimeSpan::TicksPerMillisecond);
/// How often a condition is asked by default; a wait never asks more than once a frame.
inline constexpr TimeSpan PollingInterval = TimeSpan(16 * TimeSpan::TicksPerMillisecond);

/// Ends once `predicate` is false; asked before the first pause, so a false one ends at once whatever the token or
/// time limit. Fails with a `TimeoutException` after `timeout` (real time), and with the token's cancellation.
Task<> WaitWhile(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token = {},
                 TimeSpan pollingInterval = PollingInterval);
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                 TimeSpan pollingInterval = PollingInterval);
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                 TimeSpan pollingInterval = PollingInterval);
/// As `WaitWhile`, but the time limit and the cancellation are outcomes rather than failures.
Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token = {},
                                     TimeSpan pollingInterval = PollingInterval);
Task<WaitOutcome> WaitUntilOrTimeout(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token = {},
                                     TimeSpan pollingInterval = PollingInterval);

/// The task's value, or an `OperationCanceledException` as soon as the token is cancelled. A task that has ended
/// already gives its own outcome whatever the token says. The task itself runs on after a cancellation.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (task.IsCompleted()) co_return co_await task;
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<bool> cancelled;
    const int ticket = token.Register([cancelled] { cancelled.TrySetResult(true); });
    struct Unregister {
        CancellationToken token;
        int ticket;
        ~Unregister() { token.Unregister(ticket); }
    } unregister{token, ticket};
    int first = -1;
    try {
        first = co_await WhenAny({task, cancelled.GetTask()});
    } catch (...) {
        if (!task.IsCompleted()) throw;
    }
    if (first == 1) throw OperationCanceledException();
    co_return co_await task;
}

/// The primary's outcome if it ends within `timeout` (real time), else the secondary's. Both are running already;
/// this only chooses which to await. A cancelled token chooses the secondary at once.
template <class T>
Task<T> PrimaryOrSecondary(Task<T> primary, Task<T> secondary, TimeSpan timeout, CancellationToken token = {}) {
    CancellationTokenSource limit;
    const int ticket = token.Register([limit] { limit.Cancel(); });
    struct Unregister {
        CancellationToken token;
        int ticket;
        ~Unregister() { token.Unregister(ticket); }
    } unregister{token, ticket};
    if (timeout != Infinite) limit.CancelAfter(float(timeout.TotalSeconds()));
    if (!primary.IsCompleted() && !limit.Token().IsCancellationRequested()) {
        TaskCompletionSource<> expired;
        const int limitTicket = limit.Token().Register([expired] { expired.TrySetResult(); });
        try {
            (void)co_await WhenAny({primary, expired.GetTask()});
        } catch (...) {
        }
        limit.Token().Unregister(limitTicket);
    }
    if (primary.IsCompleted()) co_return co_await primary;
    co_return co_await secondary;
}

/// Awaits the task and swallows its failure: a cancellation silently, anything else logged.
Task<> Catch(AnyTask task);
/// The same, with the task's value, or a default `T` after a failure.
template <class T>
Task<T> Catch(Task<T> task) {
    co_await Catch(AnyTask(task));
    if (task.Status() == TaskStatus::Succeeded) co_return task.Result();
    co_return T{};
}

}  // namespace Tasks

/// A token that is cancelled when either of the two is. The link lasts as long as the tokens do.
CancellationToken LinkTo(const CancellationToken& token, const CancellationToken& target);

}  // namespace Corvane::Common::Async
