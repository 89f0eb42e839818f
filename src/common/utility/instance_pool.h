#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/utility/multi_pool.h"
#include "engine/core/exceptions.h"
#include "engine/inject/container.h"
#include "engine/reflect/type.h"

namespace Velmora::Utility::Pooling {

/// Objects of classes named at run time, one pool per class: a class's objects are made by the type registry (or a
/// factory), injected by the container, and kept for the life of the pool. The processors of steps and of conditions
/// live here.
template <class T>
class InstancePool {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    /// A free object of the class, else a new one. A class that is no `T` is an `InvalidCastException` before
    /// anything is made; one that the registry cannot make throws its error.
    T& Get(const Type& type, Container* instantiator, const Container::Extras& extras = {}, Factory factory = {}) {
        if (!_pools.HasFactory(&type))
            _pools.RegisterFactory(&type, [this, &type, instantiator, extras, factory = std::move(factory)]() -> T* {
                if (!type.IsA(TypeOf<T>())) throw InvalidCastException(type.Name() + " is not a " + TypeOf<T>().Name());
                std::unique_ptr<Object> made = factory ? factory() : type.Create();
                T* instance = dynamic_cast<T*>(made.get());
                if (instantiator) instantiator->Inject(*made, extras);
                _made.push_back(std::move(made));
                return instance;
            });
        return *_pools.Get(&type);
    }

    /// Back to the pool of its own class.
    void Release(T& instance) { _pools.Release(&Type::Of(typeid(instance)), &instance); }

    /// Null until the class's first `Get`.
    const Pool<T*>* PoolOf(const Type& type) const { return _pools.Find(&type); }

private:
    MultiPool<const Type*, T*> _pools;
    std::vector<std::unique_ptr<Object>> _made;
};

}  // namespace Velmora::Utility::Pooling
