/*
 * Adds the common log, variable, yield-instruction and condition classes to the type registry, so
 * that they count as registered classes where one is named at run time, as in `ObjectCreator`.
 * `RegisterTypes` is the one entry point, and the two helpers it calls are local to this file. No
 * class is found by itself: a new one needs its own line here.
 */
#include "common/register_types.h"

#include "common/conditions/composite_conditions.h"
#include "common/conditions/condition_data_converter.h"
#include "common/conditions/condition_manager.h"
#include "common/conditions/manual_condition.h"
#include "common/conditions/scriptable_condition_data.h"
#include "common/editor/scriptable_variable.h"
#include "common/utility/logs/log_config.h"
#include "common/yield/steps/action_instruction.h"
#include "common/yield/steps/debug_log_instruction.h"
#include "common/yield/steps/scriptable_instruction.h"
#include "common/yield/steps/sequence_instruction.h"
#include "common/yield/steps/wait_all_instruction.h"
#include "common/yield/steps/wait_any_instruction.h"
#include "common/yield/steps/wait_for_observable_invoke_instruction.h"
#include "common/yield/steps/wait_for_seconds_instruction.h"
#include "common/yield/steps/wait_until_instruction.h"
#include "engine/reflect/type_registry.h"

namespace Common {

namespace {

// Every class is a separate entry: adding a data class does not bring in its processor, so an
// instruction that has both, such as `WaitAll`, takes two lines. `WaitUntil` and
// `WaitForObservableInvoke` are listed by their processors alone.
void RegisterYieldInstructions() {
    using namespace Velmora::YieldInstructions;
    TypeRegistry::Add<ActionInstructionData>();
    TypeRegistry::Add<ActionInstructionProcessor>();
    TypeRegistry::Add<DebugLogInstructionData>();
    TypeRegistry::Add<DebugLogInstructionProcessor>();
    TypeRegistry::Add<WaitForSecondsYieldInstructionData>();
    TypeRegistry::Add<WaitForSecondsInstructionProcessor>();
    TypeRegistry::Add<WaitUntilInstructionProcessor>();
    TypeRegistry::Add<WaitForObservableInvokeInstructionProcessor>();
    TypeRegistry::Add<WaitAllInstructionData>();
    TypeRegistry::Add<WaitAllInstructionProcessor>();
    TypeRegistry::Add<WaitAnyInstructionData>();
    TypeRegistry::Add<WaitAnyInstructionProcessor>();
    TypeRegistry::Add<SequenceYieldInstructionData>();
    TypeRegistry::Add<SequenceYieldInstructionProcessor>();
    TypeRegistry::Add<ScriptableYieldInstructionData>();
    TypeRegistry::Add<ScriptableYieldInstructionProcessor>();
    TypeRegistry::Add<YieldInstructionConfig>();
}

// Conditions follow the same pattern, with `ScriptableConditionData` listed without a processor
// and the config and converter last.
void RegisterConditions() {
    using namespace Velmora::Conditions;
    TypeRegistry::Add<AllCompositeConditionData>();
    TypeRegistry::Add<AllCompositeConditionProcessor>();
    TypeRegistry::Add<AnyCompositeConditionData>();
    TypeRegistry::Add<AnyCompositeConditionProcessor>();
    TypeRegistry::Add<NotDecoratorConditionData>();
    TypeRegistry::Add<NotDecoratorConditionProcessor>();
    TypeRegistry::Add<ManualConditionData>();
    TypeRegistry::Add<ManualConditionProcessor>();
    TypeRegistry::Add<ScriptableConditionData>();
    TypeRegistry::Add<ConditionDataConfig>();
    TypeRegistry::Add<ConditionDataConverter>();
}

}  // namespace

// Names are written in full here because the `using` directives of the helpers end with their
// bodies.
void RegisterTypes() {
    TypeRegistry::Add<Velmora::Logs::LogConfig>();
    TypeRegistry::Add<Quorrel::Common::FloatVariable>();
    TypeRegistry::Add<Quorrel::Common::IntVariable>();
    TypeRegistry::Add<Quorrel::Common::StringVariable>();
    RegisterYieldInstructions();
    RegisterConditions();
}

}  // namespace Common
