/*
 * Gathers instructions during setup, then counts them down through one watcher each and ends at
 * zero.
 */
#include "common/yield/steps/wait_all_instruction.h"

#include "common/yield/steps/when_ended.h"
#include "common/yield/yield_instructions_utility.h"

namespace Velmora::YieldInstructions {

// Comes after the base `Setup`, which clears the list, and before the launch, because `Process`
// takes the count when it begins.
void WaitAllInstructionProcessor::Setup(const std::vector<YieldInstruction>& instructions) {
    _instructions.insert(_instructions.end(), instructions.begin(), instructions.end());
}

void WaitAllInstructionProcessor::OnInitialize() {
    _instructions.clear();
    _count = 0;
    _use++;
    if (const auto& data = Data())
        for (const auto& step : data->Instructions) _instructions.push_back(Launcher().Launch(step));
}

Routine WaitAllInstructionProcessor::Process() {
    // Set before the watchers start, since one may report inside its own launch: 3 instructions,
    // one already over, leave 2.
    _count = int(_instructions.size());
    const std::uint64_t use = _use;
    for (const YieldInstruction& instruction : _instructions)
        Launcher().Launch(detail::WhenEnded(instruction, [this, use] {
            if (_use == use) _count--;
        }));
    co_await YieldInstructionsUtility::WaitUntil(Launcher(), [this] { return _count == 0; });
}

}  // namespace Velmora::YieldInstructions
