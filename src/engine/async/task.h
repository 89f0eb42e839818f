#pragma once

#include <optional>
#include <type_traits>

#include "engine/async/async_state.h"
#include "engine/core/exceptions.h"

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskState : AsyncState {
    std::optional<T> value;
};

template <>
struct TaskState<void> : AsyncState {};

template <class T>
struct TaskReturn : Promise {
    void return_value(T value) { static_cast<TaskState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : Promise {
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    TaskPromise() = default;

    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (requires { static_cast<const Object*>(&first); }) owner = &first;
    }

    Task<T> get_return_object() {
        auto state = std::make_shared<TaskState<T>>();
        state->AttachFrame(std::coroutine_handle<TaskPromise>::from_promise(*this), owner);
        this->state = state;
        return Task<T>(std::move(state));
    }
    std::suspend_never initial_suspend() { return {}; }

    const Object* owner = nullptr;
};

}  // namespace detail

/// The untyped view of a task: whether and how it has ended.
class AnyTask {
public:
    TaskStatus Status() const { return _state->Status(); }
    bool IsCompleted() const { return !_state->IsPending(); }
    /// Null unless the task failed or was cancelled. A failure that was asked for is not logged.
    std::exception_ptr Error() const { return _state->Error(); }
    /// Runs `next` when the task has ended, however it did; at once if it already has.
    void Then(std::function<void()> next) const { _state->Then(std::move(next)); }
    /// Ends the task where it waits; those who await it get an `OperationCanceledException`.
    void Cancel() const { _state->Stop(); }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Continuation next) const { Then(std::move(next)); }
    void await_resume() const { _state->ThrowIfFailed(); }

protected:
    explicit AnyTask(std::shared_ptr<detail::AsyncState> state) : _state(std::move(state)) {}

    // They look at each task from its own continuation, which must not hold the task: it would never be freed.
    friend Task<void> WhenAll(const std::vector<AnyTask>& tasks);
    friend Task<int> WhenAny(const std::vector<AnyTask>& tasks);

    std::shared_ptr<detail::AsyncState> _state;
};

/// Asynchronous work on the main thread. It starts at once, runs on when the `Task` is dropped, and may be copied and
/// awaited any number of times. A failure that nobody awaits is logged.
///
/// A task that is a member function of an `Object` (or takes one by reference first) is cancelled with that object, so
/// it may use `this` after a wait. Everything else it needs across a wait it must own: take parameters by value.
template <class T>
class Task : public AnyTask {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : AnyTask(std::move(state)) {}

    /// The value of a task that has ended; rethrows its failure.
    T Result() const {
        if (!IsCompleted()) throw InvalidOperationException("The task has not ended yet.");
        _state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return *static_cast<detail::TaskState<T>&>(*_state).value;
    }

    T await_resume() const { return Result(); }
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
    co_return std::move(value);
}

/// Ends when all have succeeded, or as soon as one fails. The others run on.
Task<> WhenAll(const std::vector<AnyTask>& tasks);
/// The index of the first to end; its failure, if it failed. The others run on.
Task<int> WhenAny(const std::vector<AnyTask>& tasks);
