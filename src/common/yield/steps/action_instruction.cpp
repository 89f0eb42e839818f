/*
 * Runs the record's function once, inside the routine, so whatever it throws leaves through the
 * routine.
 */
#include "common/yield/steps/action_instruction.h"

namespace Velmora::YieldInstructions {

Routine ActionInstructionProcessor::Process() {
    const std::shared_ptr<ActionInstructionData> data = Data();
    if (!data || !data->Action) throw NullReferenceException("An action step has no action to run.");
    data->Action();
    co_return;
}

}  // namespace Velmora::YieldInstructions
