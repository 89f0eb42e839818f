#pragma once

#include "services/initialization/initialization_task.h"

class Container;

/// Initializes the service bound under exactly the class that `Manager` names. A service bound only under its
/// interfaces is not reached, and is skipped without a word.
class InitializeManagerTask final : public InitializationTask {
public:
    /// The short class name, or "Null" when `Manager` names none; the override name is not used.
    std::string Name() const override;
    void Inject(Injector& inject) override;
    void Bind() override {}
    Task<> Execute() override;

    /// The service's registered class name, "Velmora.Time.TimeManager".
    std::string Manager;

private:
    Container* _container = nullptr;
};
BOOST_DESCRIBE_STRUCT(InitializeManagerTask, (InitializationTask), (Manager))
