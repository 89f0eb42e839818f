#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/utility/pool.h"
#include "engine/async/routine.h"
#include "engine/core/object.h"

namespace Velmora::YieldInstructions {

using Callback = std::function<void()>;
/// What a routine awaits to wait for a launched step: the end of the launcher's waiting routine for it.
using YieldInstruction = RoutineHandle;

/// One launched step. Handles are pooled and overwritten whole when they are taken again.
struct YieldInstructionHandle {
    RoutineHandle Routine;
    Callback CancelCallback;
    Callback FinishCallback;
    Callback DisposeCallback;
    /// The launcher's waiting routine for the step, and which launch of this handle it waits for.
    RoutineHandle Waiter;
    std::uint64_t Launch = 0;
};

/// The handles that every launcher shares; one instance in the container.
class YieldInstructionHandlePool final : public Object {
public:
    YieldInstructionHandlePool();

    YieldInstructionHandle* Get() { return _pool.Get(); }
    void Release(YieldInstructionHandle* instance) { _pool.Release(instance); }
    const Utility::Pooling::Pool<YieldInstructionHandle*>& Pool() const { return _pool; }

private:
    std::vector<std::unique_ptr<YieldInstructionHandle>> _made;
    Utility::Pooling::Pool<YieldInstructionHandle*> _pool;
};

}  // namespace Velmora::YieldInstructions
