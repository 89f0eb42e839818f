#pragma once

#include <memory>

#include "common/events/disposable_action.h"
#include "engine/async/task.h"
#include "engine/inject/container.h"

class InitializationConfig;

/// Runs the start-up list once and reports how far it got.
class IInitializationManager {
public:
    virtual ~IInitializationManager() = default;
    /// 0..1 in steps of one top-level task.
    virtual Velmora::DisposableActions::DisposableAction<float>& OnProgressChanged() = 0;
    /// Once, after the last task.
    virtual Velmora::DisposableActions::DisposableAction<>& OnComplete() = 0;
    virtual Task<> Execute() = 0;
};

/// The start-up runner. The container loads the list when it starts; the start-up component calls `Execute` once.
/// Every task of the tree is injected and bound before the first one executes; then the top-level tasks run one after
/// the other. A failing task stops the list, and the failure goes to whoever awaits `Execute`.
class InitializationManager final : public Object, public IInitializationManager, public IInitializable {
public:
    static constexpr const char* ConfigPath = "InitializationConfig";

    InitializationManager();
    ~InitializationManager() override;

    Velmora::DisposableActions::DisposableAction<float>& OnProgressChanged() override { return _onProgressChanged; }
    Velmora::DisposableActions::DisposableAction<>& OnComplete() override { return _onComplete; }
    Task<> Execute() override;
    /// Loads the list; a missing or broken asset makes `Execute` fail instead.
    void Initialize() override;

    void Inject(Injector& inject) override;

    /// For tests and tools that run a list of their own.
    void SetConfig(std::shared_ptr<InitializationConfig> config);

private:
    void ReportProgress(int total);

    Velmora::DisposableActions::DisposableAction<float> _onProgressChanged;
    Velmora::DisposableActions::DisposableAction<> _onComplete;
    Container* _container = nullptr;
    std::shared_ptr<InitializationConfig> _config;
    std::exception_ptr _loadError;
    int _completed = 0;
};
