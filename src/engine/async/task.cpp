/*
 * Builds tasks that have no coroutine of their own: their states are completed by hand or from the
 * continuations of other tasks.
 */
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

Task<> WhenAll(const std::vector<AnyTask>& tasks) {
    auto all = NewState();
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    // With no tasks no continuation would ever run, so the empty case has to complete here.
    if (tasks.empty()) all->Complete(nullptr);
    for (const AnyTask& task : tasks)
        task.Then([all, remaining, ended = task._state.get()] {
            // Once the whole has ended, a later failure is for whoever awaits that task, or the log.
            if (!all->IsPending()) return;
            // Asking for the error marks it as handled, since the combined task now carries it.
            // With three tasks, remaining goes 3, 2, 1, 0 and the last success completes the
            // whole.
            if (std::exception_ptr error = ended->Error())
                all->Complete(error);
            else if (--*remaining == 0)
                all->Complete(nullptr);
        });
    return Task<>(all);
}

Task<int> WhenAny(const std::vector<AnyTask>& tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task.");
    auto any = std::make_shared<detail::TaskState<int>>();
    for (int index = 0; index < int(tasks.size()); index++)
        tasks[index].Then([any, index, ended = tasks[index]._state.get()] {
            if (!any->IsPending()) return;
            // The index must be in place before Complete, which runs the waiters at once. Among
            // tasks that had already ended, the lowest index wins.
            any->value.emplace(index);
            any->Complete(ended->Error());
        });
    return Task<int>(any);
}
