#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

/// The outcome of a task or routine and, while a coroutine is working on it, that coroutine's frame.
class AsyncState : public std::enable_shared_from_this<AsyncState> {
public:
    /// Logs a failure that nobody looked at.
    virtual ~AsyncState();

    TaskStatus Status() const { return _status; }
    bool IsPending() const { return _status == TaskStatus::Pending; }
    /// Null unless it failed or was cancelled. Asking counts as handling the failure.
    std::exception_ptr Error();
    void ThrowIfFailed();

    /// Runs `next` on completion; at once if that is past.
    void Then(std::function<void()> next);
    /// Success when `error` is null. Only the first completion counts.
    void Complete(std::exception_ptr error);

    void AttachFrame(std::coroutine_handle<> frame, const Object* owner);
    /// The coroutine stops when `owner` is destroyed.
    void SetOwner(const Object* owner);
    /// Whether a resume would run the coroutine: it has a frame, was not stopped, and its owner lives.
    bool CanResume() const;
    /// Whether the coroutine has run its first slice.
    bool WasStarted() const { return _started; }
    /// Runs the next slice, unless the coroutine was stopped or its owner is gone.
    void Resume();
    /// Cancels the coroutine. A slice that is running goes on to its next wait; the frame is freed at the frame's end.
    void Stop();
    /// `child` stops when this does.
    void Adopt(std::shared_ptr<AsyncState> child);
    void Finish(std::exception_ptr error);

    /// Frees the frames of stopped coroutines, after stopping those whose owner is gone. No coroutine may be running.
    static void Sweep();
    static void DestroyAllFrames();

private:
    bool IsOrphan() const { return _owner.Id() != 0 && !_owner; }

    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    bool _stopped = false;
    bool _running = false;
    bool _started = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
    std::coroutine_handle<> _frame;
    Ref<const Object> _owner;
    std::shared_ptr<AsyncState> _child;
};

/// What the promises of tasks and routines share.
struct Promise {
    struct FinalAwaiter : std::suspend_always {
        Promise* promise;
        void await_suspend(std::coroutine_handle<>) const noexcept;
    };

    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::shared_ptr<AsyncState> state;
    std::exception_ptr error;
};

}  // namespace detail

/// Resumes a waiting task or routine, or does nothing if that has been stopped. Every awaitable resumes through one:
/// `void await_suspend(Continuation next)`. Call it once, and never from inside `await_suspend`.
class Continuation {
public:
    template <class Promise>
    Continuation(std::coroutine_handle<Promise> waiter) : _waiter(waiter.promise().state) {}

    void operator()() const { _waiter->Resume(); }
    detail::AsyncState& Waiter() const { return *_waiter; }

private:
    std::shared_ptr<detail::AsyncState> _waiter;
};
