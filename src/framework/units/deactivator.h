#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/demangle.h"
#include "engine/core/ref.h"

namespace Dunmarrow::UnitFramework {

/// Whatever switches a unit, an ability or an active component off (or, for the latter, on): an engine object, known
/// by its instance id, or any other object, known by its address, or a named reason, known by its name.
class Deactivator {
public:
    Deactivator(const Object& object) : _object(object), _id(object.GetInstanceID()) {}
    template <class T>
        requires(!std::is_base_of_v<Object, T>)
    Deactivator(const T* other) : _identity(other), _typeName(DottedTypeName(typeid(T))) {}
    explicit Deactivator(std::string reason) : _reason(std::move(reason)), _typeName("reason") {}
    explicit Deactivator(const char* reason) : Deactivator(std::string(reason)) {}

    bool IsEngineObject() const { return _id != 0; }
    /// For an engine object: the object, or null once it is gone.
    const Object* EngineObject() const { return _object.Get(); }
    /// What a debug view shows for one that is not an engine object.
    const std::string& TypeName() const { return _typeName; }

    friend bool operator==(const Deactivator& a, const Deactivator& b) {
        return a._id == b._id && a._identity == b._identity && a._reason == b._reason;
    }

private:
    Ref<const Object> _object;
    int _id = 0;
    const void* _identity = nullptr;
    std::string _reason;
    std::string _typeName;
};

}  // namespace Dunmarrow::UnitFramework
