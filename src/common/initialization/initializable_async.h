#pragma once

#include "engine/async/task.h"

/// A service with start-up work. The start-up task list runs `Initialize` for the services it names, one top-level
/// task after the other; the service is ready once the task has ended.
class IInitializableAsync {
public:
    virtual ~IInitializableAsync() = default;
    virtual Task<> Initialize() = 0;
};
