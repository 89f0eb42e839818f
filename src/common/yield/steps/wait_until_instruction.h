#pragma once

#include <functional>

#include "common/yield/yield_instruction_processor.h"

namespace Velmora::YieldInstructions {

/// Asks its predicate at the launch and then once a frame, and ends when it holds.
class WaitUntilInstructionProcessor final : public YieldInstructionProcessor<> {
public:
    using YieldInstructionProcessor<>::Setup;
    void Setup(std::function<bool()> predicate) { _predicate = std::move(predicate); }

    Routine Process() override;

private:
    std::function<bool()> _predicate;
};

}  // namespace Velmora::YieldInstructions
