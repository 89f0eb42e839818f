/*
 * Sums frame times against a duration taken from the record or from `Setup`.
 */
#include "common/yield/steps/wait_for_seconds_instruction.h"

#include "engine/async/wait.h"
#include "engine/core/frame_time.h"

namespace Velmora::YieldInstructions {

void WaitForSecondsInstructionProcessor::OnInitialize() {
    _timer = 0;
    if (Data()) _seconds = Data()->Seconds;
}

Routine WaitForSecondsInstructionProcessor::Process() {
    while (_timer < _seconds) {
        // Added before the wait: 0.25 seconds at 0.1 a frame takes three waits.
        _timer += FrameTime::Delta();
        co_await NextFrame();
    }
}

}  // namespace Velmora::YieldInstructions
