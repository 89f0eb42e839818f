#pragma once

#include "services/initialization/initialization_task.h"

class Container;

/// Starts `AppCallbacksProvider`, which the container knows only by its interfaces, so a plain service entry cannot
/// reach it. Without it no service hears pause or quit; it belongs after the save service's entry.
class InitializeAppCallbacksTask final : public InitializationTask {
public:
    std::string Name() const override { return OverrideName.empty() ? "Initialize app callbacks" : OverrideName; }
    void Inject(Injector& inject) override;
    void Bind() override {}
    Task<> Execute() override;

private:
    Container* _container = nullptr;
};
BOOST_DESCRIBE_STRUCT(InitializeAppCallbacksTask, (InitializationTask), ())
