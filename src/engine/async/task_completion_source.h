#pragma once

#include <atomic>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"

/// Turns a callback into a task. Copies share the task, and only the first outcome counts. Set on the main thread, it
/// resumes the waiters at once; set on another, at the start of the next frame.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (!Claim()) return false;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        Publish(nullptr);
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        if (!Claim()) return false;
        Publish(std::move(error));
        return true;
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    struct State : detail::TaskState<T> {
        std::atomic<bool> settled = false;
    };

    /// Whether this outcome is the first. A task cancelled by its holder has ended already.
    bool Claim() const {
        if (MainThread::IsCurrent() && !_state->IsPending()) return false;
        return !_state->settled.exchange(true);
    }

    void Publish(std::exception_ptr error) const {
        if (MainThread::IsCurrent())
            _state->Complete(error);
        else
            MainThread::Post([state = _state, error] { state->Complete(error); });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
