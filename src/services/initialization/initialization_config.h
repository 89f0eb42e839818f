#pragma once

#include <memory>
#include <vector>

#include "services/initialization/initialization_task.h"

/// The start-up list, as the asset "InitializationConfig" writes it. Each entry names its kind with `$type`.
class InitializationConfig : public Object {
public:
    /// Kept for the designers; the runner does not read it.
    bool Debug = false;
    std::vector<std::unique_ptr<InitializationTask>> Tasks;
};
BOOST_DESCRIBE_STRUCT(InitializationConfig, (Object), (Debug, Tasks))
