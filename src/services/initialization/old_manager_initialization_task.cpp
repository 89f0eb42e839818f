/*
 * Keeps offered templates by name in one map shared by the whole process, from which the task
 * instantiates the one that `StartObject` names. The offer has to come before `Execute`; without
 * it the task logs an error and still completes, so the list goes on.
 */
#include "services/initialization/old_manager_initialization_task.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace {

std::map<std::string, Template, std::less<>>& Offered() {
    // Built on first use, so it exists whenever the first offer comes.
    static std::map<std::string, Template, std::less<>> offered;
    return offered;
}

}  // namespace

void OldManagerInitializationTask::Offer(Template startObject) {
    // A second offer under the same name replaces the first.
    Offered()[startObject.Name()] = std::move(startObject);
}

void OldManagerInitializationTask::Withdraw(std::string_view name) {
    if (auto found = Offered().find(name); found != Offered().end()) Offered().erase(found);
}

Task<> OldManagerInitializationTask::Execute() {
    auto found = Offered().find(StartObject);
    if (StartObject.empty() || found == Offered().end()) {
        Log::Error("{}: assign the start object '{}' in the start-up list.", Name(), StartObject);
        return CompletedTask();
    }
    Instantiate(found->second).KeepAcrossScenes();
    return CompletedTask();
}
