/*
 * Starts all non-null children before awaiting them as a group, so their waits can overlap.
 */
#include "services/initialization/parallel_initialization_task.h"

std::string ParallelInitializationTask::Name() const {
    // An override name of "Audio" shows as "[Parallel] Audio".
    return OverrideName.empty() ? "Parallel" : "[Parallel] " + OverrideName;
}

Task<> ParallelInitializationTask::Execute() {
    std::vector<AnyTask> running;
    for (auto& task : Tasks)
        if (task) running.push_back(RunChild(*task));
    co_await WhenAll(running);
}
