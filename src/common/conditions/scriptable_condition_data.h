#pragma once

#include <memory>

#include "common/conditions/condition_data.h"
#include "engine/reflect/describe.h"

namespace Velmora::Conditions {

/// A condition defined once and shared by the trees that point to it.
class ConditionDataConfig final : public Object {
public:
    std::shared_ptr<IConditionData> Reference;

    BOOST_DESCRIBE_CLASS(ConditionDataConfig, (), (Reference), (), ())
};

/// Stands for the condition of its configuration; with none, it is always met.
class ScriptableConditionData final : public Object, public IConditionData, public IProxyConditionData {
public:
    std::shared_ptr<IConditionData> GetSource() const override { return Config ? Config->Reference : nullptr; }
    const Type* ProcessorType() const override {
        std::shared_ptr<IConditionData> source = GetSource();
        return source ? source->ProcessorType() : nullptr;
    }

    /// Stored as the configuration's id.
    ConditionDataConfig* Config = nullptr;

    BOOST_DESCRIBE_CLASS(ScriptableConditionData, (), (Config), (), ())
};

}  // namespace Velmora::Conditions
