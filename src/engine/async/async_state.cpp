#include "engine/async/async_state.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"

namespace detail {

namespace {

// Every coroutine frame that has not been freed yet; the frame loop sweeps out the stopped ones.
std::vector<std::weak_ptr<AsyncState>>& Frames() {
    static std::vector<std::weak_ptr<AsyncState>> frames;
    return frames;
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

AsyncState::~AsyncState() {
    if (_status == TaskStatus::Faulted && !_observed) Log::Exception(_error);
}

std::exception_ptr AsyncState::Error() {
    _observed = true;
    return _error;
}

void AsyncState::ThrowIfFailed() {
    if (std::exception_ptr error = Error()) std::rethrow_exception(error);
}

void AsyncState::Then(std::function<void()> next) {
    if (!next) return;
    if (IsPending())
        _continuations.push_back(std::move(next));
    else
        next();
}

void AsyncState::Complete(std::exception_ptr error) {
    if (!IsPending()) return;
    _status = !error ? TaskStatus::Succeeded : IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    _error = std::move(error);
    // A continuation may drop the last outside link to this state.
    auto keep = shared_from_this();
    for (auto& next : std::exchange(_continuations, {})) next();
}

void AsyncState::AttachFrame(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    SetOwner(owner);
    Frames().push_back(weak_from_this());
}

void AsyncState::SetOwner(const Object* owner) {
    _owner = owner;
}

bool AsyncState::CanResume() const {
    return _frame && !_stopped && !_running && !IsOrphan() && !_frame.done();
}

void AsyncState::Resume() {
    if (!CanResume()) return;
    auto keep = shared_from_this();
    _running = _started = true;
    _frame.resume();
    _running = false;
}

void AsyncState::Stop() {
    if (_stopped) return;
    _stopped = true;
    if (_child) std::exchange(_child, nullptr)->Stop();
    Complete(std::make_exception_ptr(OperationCanceledException()));
}

void AsyncState::Adopt(std::shared_ptr<AsyncState> child) {
    if (_stopped)
        child->Stop();
    else
        _child = std::move(child);
}

void AsyncState::Finish(std::exception_ptr error) {
    // The frame has been freed at its final suspension point.
    _frame = {};
    _child = nullptr;
    Complete(std::move(error));
}

void AsyncState::Sweep() {
    auto& frames = Frames();
    // Stopping an orphan may resume others, which may start new coroutines: walk by index.
    for (std::size_t i = 0; i < frames.size(); i++)
        if (auto state = frames[i].lock(); state && state->_frame && state->IsOrphan()) state->Stop();
    std::vector<std::coroutine_handle<>> doomed;
    std::erase_if(frames, [&](const std::weak_ptr<AsyncState>& weak) {
        auto state = weak.lock();
        if (!state || !state->_frame) return true;
        if (!state->_stopped || state->_running) return false;
        doomed.push_back(std::exchange(state->_frame, {}));
        return true;
    });
    // Freeing a frame destroys its locals, which may hold the last link to another state.
    for (auto frame : doomed) frame.destroy();
}

void AsyncState::DestroyAllFrames() {
    auto& frames = Frames();
    while (!frames.empty()) {
        std::vector<std::shared_ptr<AsyncState>> states;
        for (auto& weak : std::exchange(frames, {}))
            if (auto state = weak.lock(); state && state->_frame) states.push_back(std::move(state));
        for (auto& state : states) {
            state->_stopped = true;
            state->_continuations.clear();
            state->_child = nullptr;
        }
        for (auto& state : states)
            if (auto frame = std::exchange(state->_frame, {})) frame.destroy();
    }
}

void Promise::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept {
    std::shared_ptr<AsyncState> finished = promise->state;
    std::exception_ptr error = promise->error;
    // Free the frame before anyone hears of the end, so that the waiters may destroy whatever it pointed at.
    frame.destroy();
    finished->Finish(error);
}

}  // namespace detail
