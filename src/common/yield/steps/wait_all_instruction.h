#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/yield/yield_instruction_handle_pool.h"
#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class WaitAllInstructionProcessor;

class WaitAllInstructionData final : public YieldInstructionData<WaitAllInstructionProcessor> {
public:
    std::vector<std::shared_ptr<IYieldInstructionData>> Instructions;

    BOOST_DESCRIBE_CLASS(WaitAllInstructionData, (), (Instructions), (), ())
};

/// Ends when every one of its instructions has ended; with none, at once.
class WaitAllInstructionProcessor final : public YieldInstructionProcessor<WaitAllInstructionData> {
public:
    using YieldInstructionProcessor<>::Setup;
    /// Adds running instructions to wait for.
    void Setup(const std::vector<YieldInstruction>& instructions);

    Routine Process() override;

protected:
    /// Launches the record's steps, in order.
    void OnInitialize() override;

private:
    std::vector<YieldInstruction> _instructions;
    int _count = 0;
    /// Tells this run's watchers from those of an earlier one.
    std::uint64_t _use = 0;
};

}  // namespace Velmora::YieldInstructions
