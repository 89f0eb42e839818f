/*
 * Loads the start-up list from its asset and later runs it as one coroutine. `Initialize` lets no
 * exception out: it keeps the failure, and `Execute` throws it to whoever awaits the run.
 * `Execute` injects and binds the whole list first, then awaits the top-level tasks one by one and
 * reports progress after each. `Inject` has to come before `Execute`, which needs the container to
 * inject the tasks.
 */
#include "services/initialization/initialization_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "services/initialization/initialization_config.h"
#include "services/initialization/initialization_utility.h"

InitializationManager::InitializationManager() = default;
InitializationManager::~InitializationManager() = default;

void InitializationManager::Inject(Injector& inject) {
    inject(_container);
}

void InitializationManager::Initialize() {
    try {
        auto asset = Resources::Current().Load(ConfigPath);
        auto config = std::make_shared<InitializationConfig>();
        JsonSerializer().FromJson(asset->Root(), *config);
        Resources::Current().Release(ConfigPath);
        // An entry of an unknown kind has been logged by the reader; the rest of the list still runs.
        std::erase(config->Tasks, nullptr);
        // Stored only after the whole asset has been read, so a half-read list never reaches
        // `Execute`.
        _config = std::move(config);
        _loadError = nullptr;
    } catch (...) {
        _loadError = std::current_exception();
    }
}

// The list must hold no null entries, since `Execute` dereferences each one. Clearing the load
// error matters too, because `Execute` throws it before it looks at the list.
void InitializationManager::SetConfig(std::shared_ptr<InitializationConfig> config) {
    _config = std::move(config);
    _loadError = nullptr;
}

void InitializationManager::ReportProgress(int total) {
    // An empty list takes the first branch and reports 1, which avoids dividing 0 by 0. With one
    // of four tasks complete the result is 0.25.
    const float progress = _completed >= total ? 1.f : std::clamp(float(_completed) / float(total), 0.f, 1.f);
    _onProgressChanged.Invoke(progress);
}

Task<> InitializationManager::Execute() {
    if (_loadError) std::rethrow_exception(_loadError);
    if (!_config) throw InvalidOperationException("The start-up list has not been loaded.");
    // These are borrowed pointers: `_config` owns the tasks and has to stay in place until the run
    // ends.
    std::vector<InitializationTask*> tasks;
    for (auto& task : _config->Tasks) tasks.push_back(task.get());
    const int total = int(tasks.size());

    _completed = 0;
    ReportProgress(total);
    // Each entry binds before the next one is injected, so a task can be injected with services
    // that earlier entries bound.
    for (InitializationTask* task : tasks) {
        _container->Inject(*task);
        task->Bind();
    }

    const double start = Clock::Device().RealSeconds();
    for (int i = 0; i < total; i++) {
        InitializationTask& task = *tasks[i];
        const std::string name = task.Name();
        InitializationUtility::Log(fmt::format("[{}/{}] Initialization task start: {}", i + 1, total, name));
        const double taskStart = Clock::Device().RealSeconds();
        // An exception leaves the coroutine here, so no later task starts and `_onComplete` is not
        // raised.
        co_await task.Execute();
        const auto elapsed = std::int64_t((Clock::Device().RealSeconds() - taskStart) * 1000);
        _completed++;
        ReportProgress(total);
        InitializationUtility::Log(fmt::format("[{}/{}] Initialization task complete: {} ({})", i + 1, total, name,
                                               InitializationUtility::FormatElapsed(elapsed)));
    }
    const auto elapsed = std::int64_t((Clock::Device().RealSeconds() - start) * 1000);
    InitializationUtility::Log("Initialization complete (" + InitializationUtility::FormatElapsed(elapsed) + ")");
    _onComplete.Invoke();
}
