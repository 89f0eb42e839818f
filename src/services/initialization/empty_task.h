#pragma once

#include "services/initialization/initialization_task.h"

/// A place holder in the start-up list.
class EmptyTask final : public InitializationTask {
public:
    void Bind() override {}
    Task<> Execute() override { return CompletedTask(); }
};
BOOST_DESCRIBE_STRUCT(EmptyTask, (InitializationTask), ())
