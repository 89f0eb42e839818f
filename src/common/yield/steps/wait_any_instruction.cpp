/*
 * Gathers instructions during setup, then gives each a watcher that raises one shared flag, which
 * the routine waits for.
 */
#include "common/yield/steps/wait_any_instruction.h"

#include "common/yield/steps/when_ended.h"
#include "common/yield/yield_instructions_utility.h"

namespace Velmora::YieldInstructions {

void WaitAnyInstructionProcessor::Setup(const std::vector<YieldInstruction>& instructions) {
    _instructions.insert(_instructions.end(), instructions.begin(), instructions.end());
}

void WaitAnyInstructionProcessor::OnInitialize() {
    _instructions.clear();
    _complete = false;
    _use++;
    if (const auto& data = Data())
        for (const auto& step : data->Instructions) _instructions.push_back(Launcher().Launch(step));
}

Routine WaitAnyInstructionProcessor::Process() {
    // Set before the watchers start, so that a report made during a launch is not overwritten.
    _complete = _instructions.empty();
    const std::uint64_t use = _use;
    for (const YieldInstruction& instruction : _instructions)
        Launcher().Launch(detail::WhenEnded(instruction, [this, use] {
            // Late watchers may report after this processor was reused: one that captured 4 does
            // nothing once `_use` is 5.
            if (_use == use) _complete = true;
        }));
    co_await YieldInstructionsUtility::WaitUntil(Launcher(), [this] { return _complete; });
}

}  // namespace Velmora::YieldInstructions
