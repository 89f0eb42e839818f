#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "publisher-common/async/operation_result.h"

namespace Corvane::Common::Async::Operations {

/// Work that starts when asked and ends with a result rather than a failure.
template <class T = void>
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual Task<ResultOf<T>> InitializeAsync(CancellationToken token) = 0;
};

}  // namespace Corvane::Common::Async::Operations
