#pragma once

#include <string>

#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class DebugLogInstructionProcessor;

/// Writes its message to the log as an information line and ends at once.
class DebugLogInstructionData final : public YieldInstructionData<DebugLogInstructionProcessor> {
public:
    std::string Message;

    BOOST_DESCRIBE_CLASS(DebugLogInstructionData, (), (Message), (), ())
};

class DebugLogInstructionProcessor final : public YieldInstructionProcessor<DebugLogInstructionData> {
public:
    Routine Process() override;
};

}  // namespace Velmora::YieldInstructions
