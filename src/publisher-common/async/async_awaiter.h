#pragma once

#include <functional>
#include <type_traits>

#include "publisher-common/async/tasks.h"

namespace Corvane::Common::Async::Awaiters {

/// Awaits a task without ever failing: a cancellation passes silently, any other failure is logged, and a `T` task
/// then gives `T`'s default value.
template <class T = void>
class AsyncAwaiter {
public:
    explicit AsyncAwaiter(Task<T> task) : _task(Swallow(std::move(task))) {}
    /// Ends once the condition is false, polled as `Tasks::WaitWhile` does.
    explicit AsyncAwaiter(std::function<bool()> condition)
        requires std::is_void_v<T>
        : _task(Swallow(Tasks::WaitWhile(std::move(condition)))) {}

    bool IsCompleted() const { return _task.IsCompleted(); }
    /// Runs the continuation on the main thread once the task has ended; at once if it has.
    void OnCompleted(std::function<void()> continuation) const { _task.Then(std::move(continuation)); }
    /// The value of an ended task; throws `InvalidOperationException` before that, since the main thread cannot
    /// block on its own work.
    T GetResult() const { return _task.Result(); }

    bool await_ready() const { return _task.await_ready(); }
    void await_suspend(Continuation next) const { _task.await_suspend(std::move(next)); }
    T await_resume() const { return _task.await_resume(); }

private:
    static Task<T> Swallow(Task<T> task) {
        if constexpr (std::is_void_v<T>)
            return Tasks::Catch(AnyTask(std::move(task)));
        else
            return Tasks::Catch(std::move(task));
    }

    Task<T> _task;
};

/// Something that can be awaited directly.
template <class T = void>
class IAwaitable {
public:
    virtual ~IAwaitable() = default;
    virtual AsyncAwaiter<T> GetAwaiter() const = 0;
    AsyncAwaiter<T> operator co_await() const { return GetAwaiter(); }
};

}  // namespace Corvane::Common::Async::Awaiters
