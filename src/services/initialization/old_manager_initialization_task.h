#pragma once

#include "engine/scene/template.h"
#include "services/initialization/initialization_task.h"

/// Creates, once, the object that carries the managers that still live in the scene, and keeps it across scene loads.
/// The list names the object by the name under which the game offered its template.
class OldManagerInitializationTask final : public InitializationTask {
public:
    /// The game offers its start objects before the list runs.
    static void Offer(Template startObject);
    static void Withdraw(std::string_view name);

    std::string Name() const override { return "Old Managers"; }
    void Bind() override {}
    Task<> Execute() override;

    std::string StartObject;
};
BOOST_DESCRIBE_STRUCT(OldManagerInitializationTask, (InitializationTask), (StartObject))
