#pragma once

#include "services/initialization/initialization_task.h"

/// Children started in list order, each up to its first wait, and awaited together. The first failure fails the
/// group at once; the other children run on.
class ParallelInitializationTask final : public CompositeInitializationTask {
public:
    std::string Name() const override;
    Task<> Execute() override;
};
BOOST_DESCRIBE_STRUCT(ParallelInitializationTask, (CompositeInitializationTask), ())
