#pragma once

#include <functional>

#include "common/yield/yield_instruction_handle_pool.h"

namespace Velmora::YieldInstructions::detail {

/// Waits for one instruction, then calls `then`: the small watchers of the wait-all and wait-any steps.
Routine WhenEnded(YieldInstruction instruction, std::function<void()> then);

}  // namespace Velmora::YieldInstructions::detail
