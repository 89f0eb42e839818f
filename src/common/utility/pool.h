#pragma once

#include <functional>
#include <utility>

#include "common/utility/ordered_set.h"

namespace Velmora::Utility::Pooling {

/// Interchangeable objects that are made by a factory and handed out again once given back. The pool does nothing to
/// an object on the way in or out: whoever takes one resets it. It has no bound, and never shrinks.
///
/// Objects are told apart by their equality, so pool pointers (the pool does not own what they point at) or shared
/// pointers.
template <class T>
class Pool {
public:
    using Factory = std::function<T()>;

    explicit Pool(Factory factory) : _factory(std::move(factory)) {}

    int FreeCount() const { return int(_freeObjects.size()); }
    int OccupiedCount() const { return int(_occupiedObjects.size()); }
    const OrderedSet<T>& Free() const { return _freeObjects; }
    const OrderedSet<T>& Occupied() const { return _occupiedObjects; }

    /// The free object that was given back first, else a new one. A failing factory leaves the pool as it was.
    T Get() {
        T instance;
        if (!_freeObjects.empty()) {
            instance = _freeObjects.front();
            _freeObjects.erase(instance);
        } else {
            instance = _factory();
        }
        _occupiedObjects.insert(instance);
        return instance;
    }

    /// An object that the pool did not hand out, or that was given back already, changes nothing.
    void Release(const T& instance) {
        if (_occupiedObjects.erase(instance)) _freeObjects.insert(instance);
    }

private:
    Factory _factory;
    OrderedSet<T> _freeObjects;
    OrderedSet<T> _occupiedObjects;
};

}  // namespace Velmora::Utility::Pooling
