#pragma once

#include <memory>

#include "common/yield/yield_instruction_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::YieldInstructions {

/// One step, or a whole script, authored once and referred to from many places.
class YieldInstructionConfig final : public Object {
public:
    std::shared_ptr<IYieldInstructionData> Reference;

    BOOST_DESCRIBE_CLASS(YieldInstructionConfig, (), (Reference), (), ())
};

class ScriptableYieldInstructionProcessor;

class ScriptableYieldInstructionData final : public YieldInstructionData<ScriptableYieldInstructionProcessor> {
public:
    /// Stored as the configuration's id.
    YieldInstructionConfig* Config = nullptr;

    BOOST_DESCRIBE_CLASS(ScriptableYieldInstructionData, (), (Config), (), ())
};

/// Runs its configuration's step and ends after it.
class ScriptableYieldInstructionProcessor final : public YieldInstructionProcessor<ScriptableYieldInstructionData> {
public:
    Routine Process() override;
};

}  // namespace Velmora::YieldInstructions
