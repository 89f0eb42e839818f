#include "engine/async/task.h"

namespace {

std::shared_ptr<detail::TaskState<void>> NewState() {
    return std::make_shared<detail::TaskState<void>>();
}

}  // namespace

Task<> CompletedTask() {
    auto state = NewState();
    state->Complete(nullptr);
    return Task<>(state);
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    auto all = NewState();
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    if (tasks.empty()) all->Complete(nullptr);
    for (const AnyTask& task : tasks)
        task.Then([all, remaining, task] {
            if (std::exception_ptr error = task.Error())
                all->Complete(error);
            else if (--*remaining == 0)
                all->Complete(nullptr);
        });
    return Task<>(all);
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task.");
    auto any = std::make_shared<detail::TaskState<int>>();
    for (int index = 0; index < int(tasks.size()); index++)
        tasks[index].Then([any, index, task = tasks[index]] {
            if (!any->IsPending()) return;
            any->value.emplace(index);
            any->Complete(task.Error());
        });
    return Task<int>(any);
}
