#pragma once

#include "engine/async/wait.h"
#include "publisher-common/async/async_awaiter.h"

namespace Corvane::Common::Async::Wrappers {

/// Lets an engine operation that tells when it `IsDone` (an asset load, a scene load) be awaited for what it made.
/// Await it while it lives, as `co_await ToTask<T>(load)` does with its temporary.
template <class TOperation, class TOperationResult>
class AsyncOperationTask : public Awaiters::IAwaitable<TOperationResult> {
public:
    explicit AsyncOperationTask(TOperation operation) : _operation(std::move(operation)) {}

    /// Each call polls on its own, once a frame, until the operation is done.
    Awaiters::AsyncAwaiter<TOperationResult> GetAwaiter() const override {
        return Awaiters::AsyncAwaiter<TOperationResult>(Poll(this));
    }

protected:
    /// What the finished operation made; a failure here is logged by the awaiter, which then gives the default.
    virtual TOperationResult GetResult(const TOperation& operation) const = 0;

private:
    static Task<TOperationResult> Poll(const AsyncOperationTask* self) {
        while (!IsDone(self->_operation)) co_await NextFrame();
        co_return self->GetResult(self->_operation);
    }
    static bool IsDone(const TOperation& operation) {
        if constexpr (requires { operation->IsDone(); })
            return operation->IsDone();
        else
            return operation.IsDone();
    }

    TOperation _operation;
};

}  // namespace Corvane::Common::Async::Wrappers
