#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/reflect/describe.h"

/// One entry of the start-up list. The runner injects it, lets it bind its services, and later executes it.
class InitializationTask : public Object {
public:
    /// What the logs call it; by default the override name, else the class's short name.
    virtual std::string Name() const;
    /// Adds the services that this task brings to the container. Every task of the list binds before any executes.
    virtual void Bind() = 0;
    virtual Task<> Execute() = 0;

    std::string OverrideName;
};
BOOST_DESCRIBE_STRUCT(InitializationTask, (Object), (OverrideName))

/// A task made of tasks. Injecting it injects its children, to any depth.
class CompositeInitializationTask : public InitializationTask {
public:
    void Inject(Injector& inject) override;
    /// Binds every child in list order.
    void Bind() override;

    std::vector<std::unique_ptr<InitializationTask>> Tasks;

protected:
    /// A child's start line, its execution and its complete line with the time it took.
    static Task<> RunChild(InitializationTask& child);
};
BOOST_DESCRIBE_STRUCT(CompositeInitializationTask, (InitializationTask), (Tasks))
