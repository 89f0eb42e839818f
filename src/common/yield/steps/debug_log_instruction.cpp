/*
 * Writes the record's message once and completes without awaiting anything.
 */
#include "common/yield/steps/debug_log_instruction.h"

#include "engine/core/log.h"

namespace Velmora::YieldInstructions {

Routine DebugLogInstructionProcessor::Process() {
    const std::shared_ptr<DebugLogInstructionData> data = Data();
    if (!data) throw NullReferenceException("A log step has no message.");
    // As an argument, the message keeps its braces; they are not read as placeholders.
    Log::Info("{}", data->Message);
    co_return;
}

}  // namespace Velmora::YieldInstructions
