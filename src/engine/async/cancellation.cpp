/*
 * Shares one mutex-guarded state between a source, its copies and their tokens. Register stores
 * callbacks there until Cancel sets the flag and runs them; a token without state ignores
 * registration and never reports cancellation.
 */
#include "engine/async/cancellation.h"

#include <map>
#include <mutex>

#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/engine.h"

namespace detail {

struct CancellationState {
    std::mutex lock;
    bool canceled = false;
    int lastTicket = 0;
    std::map<int, std::function<void()>> callbacks;
};

}  // namespace detail

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard guard(_state->lock);
    return _state->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

int CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return 0;
    {
        std::lock_guard guard(_state->lock);
        if (!_state->canceled) {
            // The first ticket is 1, which leaves 0 to mean that nothing was stored; unregistering
            // 0 erases nothing.
            _state->callbacks.emplace(++_state->lastTicket, std::move(callback));
            return _state->lastTicket;
        }
    }
    // Runs after the guard is gone, because a callback that uses this token would lock the same
    // non-recursive mutex again.
    callback();
    return 0;
}

void CancellationToken::Unregister(int ticket) const {
    if (!_state) return;
    std::lock_guard guard(_state->lock);
    _state->callbacks.erase(ticket);
}

CancellationTokenSource::CancellationTokenSource() {
    _token._state = std::make_shared<detail::CancellationState>();
}

void CancellationTokenSource::Cancel() const {
    std::map<int, std::function<void()>> callbacks;
    {
        std::lock_guard guard(_token._state->lock);
        if (_token._state->canceled) return;
        _token._state->canceled = true;
        // Taking the callbacks out under the lock lets them run unlocked, in ticket order.
        // Unregister can no longer withdraw one from here on.
        callbacks.swap(_token._state->callbacks);
    }
    for (auto& [ticket, callback] : callbacks) callback();
}

namespace {

Task<> CancelLater(CancellationTokenSource source, float realSeconds) {
    co_await RealSeconds(realSeconds);
    source.Cancel();
}

}  // namespace

void CancellationTokenSource::CancelAfter(float realSeconds) const {
    // Without an engine there is no timed wait to rely on, so cancellation happens at once.
    // Otherwise the dropped task runs on, and its own copy of the source keeps the state alive.
    if (realSeconds <= 0 || !Engine::Exists())
        Cancel();
    else
        (void)CancelLater(*this, realSeconds);
}
