/*
 * Picks the object for one field: the first extra of a fitting class, otherwise the container's
 * binding.
 */
#include "engine/inject/injector.h"

#include "engine/core/exceptions.h"

Object* Injector::Find(const Type& contract, bool required) {
    for (Object* extra : _extras)
        if (extra && extra->GetType().IsA(contract)) return extra;
    if (!required) return _container.TryResolve(contract);
    return &_container.Resolve(contract);
}
