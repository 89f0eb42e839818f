#pragma once

#include "engine/async/task.h"

/// A service with start-up work. It runs only when the start-up list reaches the service.
class IInitializableAsync {
public:
    virtual ~IInitializableAsync() = default;
    virtual Task<> Initialize() = 0;
};
