#pragma once

#include "services/initialization/initialization_task.h"

/// Children one after the other; a failing child stops the rest.
class SequenceInitializationTask final : public CompositeInitializationTask {
public:
    std::string Name() const override;
    Task<> Execute() override;
};
BOOST_DESCRIBE_STRUCT(SequenceInitializationTask, (CompositeInitializationTask), ())
