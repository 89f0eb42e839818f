/*
 * Makes handles on the pool's demand; `_made` owns them, while the pool holds plain pointers.
 */
#include "common/yield/yield_instruction_handle_pool.h"

namespace Velmora::YieldInstructions {

YieldInstructionHandlePool::YieldInstructionHandlePool()
    : _pool([this] { return _made.emplace_back(std::make_unique<YieldInstructionHandle>()).get(); }) {}

}  // namespace Velmora::YieldInstructions
