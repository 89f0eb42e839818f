/*
 * Gives start-up tasks their log names and passes injection and binding from a composite task down
 * to its children, skipping null entries. `RunChild` is the timed, logged way in which a group
 * executes one child.
 */
#include "services/initialization/initialization_task.h"

#include "engine/core/clock.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type.h"
#include "services/initialization/initialization_utility.h"

std::string InitializationTask::Name() const {
    return OverrideName.empty() ? std::string(GetType().ShortName()) : OverrideName;
}

// Injects all children before `Bind` reaches any of them, so a child is injected before its
// siblings have bound their services.
void CompositeInitializationTask::Inject(Injector& inject) {
    InitializationTask::Inject(inject);
    Container* container = nullptr;
    inject(container);
    for (auto& task : Tasks)
        if (task) container->Inject(*task);
}

void CompositeInitializationTask::Bind() {
    for (auto& task : Tasks)
        if (task) task->Bind();
}

Task<> CompositeInitializationTask::RunChild(InitializationTask& child) {
    // The child lives in the start-up list for the whole run.
    const std::string name = child.Name();
    InitializationUtility::Log("Initialization task start: " + name);
    const double start = Clock::Device().RealSeconds();
    // If the child throws, the complete line is not written and the exception passes to whoever
    // awaits this call.
    co_await child.Execute();
    const auto elapsed = std::int64_t((Clock::Device().RealSeconds() - start) * 1000);
    InitializationUtility::Log("Initialization task complete: " + name + " (" +
                               InitializationUtility::FormatElapsed(elapsed) + ")");
}
