/*
 * Hands the configuration's step to this processor's own launcher and awaits it, so a cancel of
 * that launcher reaches the nested step too.
 */
#include "common/yield/steps/scriptable_instruction.h"

#include "common/yield/yield_instruction_launcher.h"

namespace Velmora::YieldInstructions {

Routine ScriptableYieldInstructionProcessor::Process() {
    const std::shared_ptr<ScriptableYieldInstructionData> data = Data();
    if (!data || !data->Config) throw NullReferenceException("A scriptable step has no configuration.");
    co_await Launcher().Launch(data->Config->Reference);
}

}  // namespace Velmora::YieldInstructions
