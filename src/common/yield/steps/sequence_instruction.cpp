/*
 * Walks the record's children in order, awaiting each launch before the next.
 */
#include "common/yield/steps/sequence_instruction.h"

#include "common/yield/yield_instruction_launcher.h"

namespace Velmora::YieldInstructions {

Routine SequenceYieldInstructionProcessor::Process() {
    // The local copy keeps the record, and the list being walked, alive across the awaits.
    const std::shared_ptr<SequenceYieldInstructionData> data = Data();
    if (!data) throw NullReferenceException("A sequence step has no data.");
    for (const auto& child : data->Children) co_await Launcher().Launch(child);
}

}  // namespace Velmora::YieldInstructions
