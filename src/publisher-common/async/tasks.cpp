/*
 * Implements polling waits that end by a condition, a real-time limit or a cancellation. The
 * variants funnel into the WaitWhile overload with a time limit: the Until forms negate the
 * predicate, and the OrTimeout forms turn its exceptions into flags. That loop pauses on a linked
 * token, which either the caller's token or the limit can cancel.
 */
#include "publisher-common/async/tasks.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/core/log.h"

namespace Corvane::Common::Async {

namespace {

float SecondsOf(TimeSpan interval) {
    return float(interval.TotalSeconds());
}

}  // namespace

Task<> Tasks::WaitWhile(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token,
                        TimeSpan pollingInterval) {
    // Infinite is itself negative, at -1 ms, so it is let through by name, while -2 ms throws.
    if (timeout < TimeSpan() && timeout != Infinite)
        throw ArgumentException(fmt::format("The time limit {} is negative.", timeout.ToString()));
    CancellationTokenSource linked;
    const int ticket = token.Register([linked] { linked.Cancel(); });
    // The destructor drops the callback on every way out, by return or exception, so a long-lived
    // token does not collect one per finished wait.
    struct Unregister {
        CancellationToken token;
        int ticket;
        ~Unregister() { token.Unregister(ticket); }
    } unregister{token, ticket};
    if (timeout != Infinite) linked.CancelAfter(SecondsOf(timeout));
    while (predicate()) {
        bool limitReached = false;
        try {
            co_await RealSeconds(SecondsOf(pollingInterval), linked.Token());
        } catch (const OperationCanceledException&) {
            // Both causes cancel the linked token, so the caller's token is asked first: when both
            // have fired, the cancellation wins over the timeout.
            if (token.IsCancellationRequested()) throw;
            limitReached = true;
        }
        if (limitReached)
            throw TimeoutException(
                fmt::format("[{}]: Timeout threshold [{}] reached", "WaitWhile", timeout.ToString()));
    }
}

Task<> Tasks::WaitWhile(std::function<bool()> predicate, CancellationToken token, TimeSpan pollingInterval) {
    return WaitWhile(std::move(predicate), Infinite, std::move(token), pollingInterval);
}

Task<> Tasks::WaitUntil(std::function<bool()> predicate, CancellationToken token, TimeSpan pollingInterval) {
    return WaitWhile([predicate = std::move(predicate)] { return !predicate(); }, Infinite, std::move(token),
                     pollingInterval);
}

Task<WaitOutcome> Tasks::WaitWhileOrTimeout(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token,
                                            TimeSpan pollingInterval) {
    WaitOutcome outcome;
    try {
        co_await WaitWhile(std::move(predicate), timeout, std::move(token), pollingInterval);
    } catch (const TimeoutException&) {
        outcome.IsTimeout = true;
    } catch (const OperationCanceledException&) {
        outcome.IsCancelled = true;
    }
    // Both flags stay false when the condition ended the wait; a negative limit or a failing
    // predicate still throws.
    co_return outcome;
}

Task<WaitOutcome> Tasks::WaitUntilOrTimeout(std::function<bool()> predicate, TimeSpan timeout, CancellationToken token,
                                            TimeSpan pollingInterval) {
    return WaitWhileOrTimeout([predicate = std::move(predicate)] { return !predicate(); }, timeout, std::move(token),
                              pollingInterval);
}

Task<> Tasks::Catch(AnyTask task) {
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
    } catch (...) {
        Log::Exception();
    }
}

// Each callback keeps its own copy of the source, so the link outlives this call.
CancellationToken LinkTo(const CancellationToken& token, const CancellationToken& target) {
    CancellationTokenSource linked;
    token.Register([linked] { linked.Cancel(); });
    target.Register([linked] { linked.Cancel(); });
    return linked.Token();
}

}  // namespace Corvane::Common::Async
