#pragma once

#include <functional>

#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class ActionInstructionProcessor;

/// Runs a function from code and ends at once, without a frame passing.
class ActionInstructionData final : public YieldInstructionData<ActionInstructionProcessor> {
public:
    /// Set from code only; never stored.
    std::function<void()> Action;

    BOOST_DESCRIBE_CLASS(ActionInstructionData, (), (), (), ())
};

class ActionInstructionProcessor final : public YieldInstructionProcessor<ActionInstructionData> {
public:
    /// A step without an action is a `NullReferenceException` out of its routine.
    Routine Process() override;
};

}  // namespace Velmora::YieldInstructions
