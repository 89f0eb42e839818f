/*
 * Awaits each non-null child before starting the next, so a child can rely on earlier ones having
 * completed.
 */
#include "services/initialization/sequence_initialization_task.h"

std::string SequenceInitializationTask::Name() const {
    return OverrideName.empty() ? "Sequence" : "[Sequence] " + OverrideName;
}

Task<> SequenceInitializationTask::Execute() {
    for (auto& task : Tasks)
        if (task) co_await RunChild(*task);
}
