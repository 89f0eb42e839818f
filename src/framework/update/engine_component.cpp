/*
 * Identifies a registrant by a run-time cast from the bare interface to the engine's `Object`,
 * which supplies the id; a failed cast throws, naming the registrant's class.
 */
#include "framework/update/engine_component.h"

#include "engine/core/demangle.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"

namespace Dunmarrow::TimeManagement {

int InstanceIdOf(const IEngineComponent& component) {
    if (const auto* object = dynamic_cast<const Object*>(&component)) return object->GetInstanceID();
    throw InvalidCastException(DottedTypeName(typeid(component)) +
                               " is not an engine object, so it has no instance id.");
}

}  // namespace Dunmarrow::TimeManagement
