#pragma once

namespace Dunmarrow::TimeManagement {

/// Anything the update manager calls. Registrants are engine objects (components and services alike), so each is
/// known by its engine instance id, which no other object ever shares.
class IEngineComponent {
public:
    virtual ~IEngineComponent() = default;
};

/// The registrant's engine instance id; throws `InvalidCastException` for one that is not an engine object.
int InstanceIdOf(const IEngineComponent& component);

}  // namespace Dunmarrow::TimeManagement
