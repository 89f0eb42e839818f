#include "engine/async/routine.h"

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<detail::AsyncState>();
    state->AttachFrame(std::coroutine_handle<promise_type>::from_promise(*this), nullptr);
    this->state = state;
    return Routine(std::move(state));
}

Routine::~Routine() {
    // A routine that nobody started is never run; its frame goes at the frame's end.
    if (_state && !_state->WasStarted()) _state->Stop();
}

bool Routine::await_ready() const {
    // A nested routine runs its first slice at once, like any other; one that ends there costs no suspension.
    _state->Resume();
    return !_state->IsPending();
}

void Routine::await_suspend(Continuation next) const {
    next.Waiter().Adopt(_state);
    _state->Then(std::move(next));
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && state->IsPending();
}

void RoutineHandle::Stop() const {
    if (auto state = _state.lock()) state->Stop();
}
