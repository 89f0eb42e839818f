#pragma once

#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

class WaitForSecondsInstructionProcessor;

class WaitForSecondsYieldInstructionData final : public YieldInstructionData<WaitForSecondsInstructionProcessor> {
public:
    float Seconds = 0;

    BOOST_DESCRIBE_CLASS(WaitForSecondsYieldInstructionData, (), (Seconds), (), ())
};

/// Adds up the scaled frame times, the launch frame's included, until they reach the duration; 0 or less ends at once.
class WaitForSecondsInstructionProcessor final : public YieldInstructionProcessor<WaitForSecondsYieldInstructionData> {
public:
    using YieldInstructionProcessor<>::Setup;
    void Setup(float seconds) {
        _seconds = seconds;
        _timer = 0;
    }

    Routine Process() override;

protected:
    void OnInitialize() override;

private:
    float _seconds = 0;
    float _timer = 0;
};

}  // namespace Velmora::YieldInstructions
