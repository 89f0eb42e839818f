#pragma once

#include <memory>
#include <vector>

#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class SequenceYieldInstructionProcessor;

class SequenceYieldInstructionData final : public YieldInstructionData<SequenceYieldInstructionProcessor> {
public:
    std::vector<std::shared_ptr<IYieldInstructionData>> Children;

    BOOST_DESCRIBE_CLASS(SequenceYieldInstructionData, (), (Children), (), ())
};

/// Launches its children one after the other, each once the one before has ended and been reported.
class SequenceYieldInstructionProcessor final : public YieldInstructionProcessor<SequenceYieldInstructionData> {
public:
    Routine Process() override;
};

}  // namespace Velmora::YieldInstructions
