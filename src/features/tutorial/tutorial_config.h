#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/conditions/condition_data.h"
#include "common/yield/yield_instruction_data.h"
#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// One step of a tutorial: the instruction it runs. The name only helps whoever writes the tutorial.
struct TutorialStep {
    std::string Name;
    std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData> Instruction;
};
BOOST_DESCRIBE_STRUCT(TutorialStep, (), (Name, Instruction))

/// A tutorial as data: when it may start, what prepares it, its steps in order and what closes it. Its id marks it
/// as done in the save; its asset name is what the analytics call it.
class TutorialConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    /// None is always met.
    std::shared_ptr<Velmora::Conditions::IConditionData> ActivationCondition;
    std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData> PrepareInstruction;
    std::vector<TutorialStep> Steps;
    std::shared_ptr<Velmora::YieldInstructions::IYieldInstructionData> DisposeInstruction;

    BOOST_DESCRIBE_CLASS(TutorialConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (ActivationCondition, PrepareInstruction, Steps, DisposeInstruction), (), ())
};

/// Every tutorial of the game, in the order they are looked at when the game starts.
class TutorialList final : public Velmora::Configs::TypedConfig {
public:
    std::vector<TutorialConfig*> TutorialConfigs;

    BOOST_DESCRIBE_CLASS(TutorialList, (Velmora::Configs::TypedConfig), (TutorialConfigs), (), ())
};
