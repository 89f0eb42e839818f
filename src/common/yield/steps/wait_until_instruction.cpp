/*
 * Tests before each wait, so a predicate that already holds costs no frame.
 */
#include "common/yield/steps/wait_until_instruction.h"

#include "engine/async/wait.h"

namespace Velmora::YieldInstructions {

Routine WaitUntilInstructionProcessor::Process() {
    while (!_predicate()) co_await NextFrame();
}

}  // namespace Velmora::YieldInstructions
