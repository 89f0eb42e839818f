/*
 * Both parameters are taken by value, so they live in the coroutine across the wait.
 */
#include "common/yield/steps/when_ended.h"

namespace Velmora::YieldInstructions::detail {

Routine WhenEnded(YieldInstruction instruction, std::function<void()> then) {
    co_await instruction;
    then();
}

}  // namespace Velmora::YieldInstructions::detail
