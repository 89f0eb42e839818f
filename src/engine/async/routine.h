#pragma once

#include <utility>

#include "engine/async/async_state.h"
#include "engine/async/wait.h"

/// A link to a routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<detail::AsyncState>& state) : _state(state) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

    /// Awaiting a handle waits until the routine has ended or been stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Continuation next) const { _state.lock()->Then(std::move(next)); }
    void await_resume() const {}

private:
    std::weak_ptr<detail::AsyncState> _state;
};

/// A timed script of a component. It does nothing until it is given to `Component::StartRoutine` or awaited by another
/// routine or task, which it then stops with and passes its exceptions to.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::Promise {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&& other) noexcept = default;
    ~Routine();

    /// Hands the routine over to whoever will run and stop it.
    std::shared_ptr<detail::AsyncState> Release() && { return std::move(_state); }

    bool await_ready() const;
    void await_suspend(Continuation next) const;
    void await_resume() const { _state->ThrowIfFailed(); }

private:
    explicit Routine(std::shared_ptr<detail::AsyncState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::AsyncState> _state;
};
