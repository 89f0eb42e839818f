#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/yield/yield_instruction_handle_pool.h"
#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class WaitAnyInstructionProcessor;

class WaitAnyInstructionData final : public YieldInstructionData<WaitAnyInstructionProcessor> {
public:
    std::vector<std::shared_ptr<IYieldInstructionData>> Instructions;

    BOOST_DESCRIBE_CLASS(WaitAnyInstructionData, (), (Instructions), (), ())
};

/// Ends when the first of its instructions has ended (with none, at once); the others run on.
class WaitAnyInstructionProcessor final : public YieldInstructionProcessor<WaitAnyInstructionData> {
public:
    using YieldInstructionProcessor<>::Setup;
    void Setup(const std::vector<YieldInstruction>& instructions);

    Routine Process() override;

protected:
    void OnInitialize() override;

private:
    std::vector<YieldInstruction> _instructions;
    bool _complete = false;
    /// The children that outlive a run still report, but only to the run that started them.
    std::uint64_t _use = 0;
};

}  // namespace Velmora::YieldInstructions
