#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "publisher-common/async/operation_result.h"

namespace Corvane::Common::Async::Units {

/// A part of a larger start-up that readies itself when asked and reports how that went.
template <class T = void>
class IAsyncUnit {
public:
    virtual ~IAsyncUnit() = default;
    virtual Task<Operations::ResultOf<T>> InitializeAsync(CancellationToken token) = 0;
};

}  // namespace Corvane::Common::Async::Units
