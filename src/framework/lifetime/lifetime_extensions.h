#pragma once

#include "framework/lifetime/lifetime.h"

/// Observer shortcuts called on the observed instance; each forwards to the hub unchanged.
namespace Dunmarrow::LifetimeManagement::LifetimeExtensions {

template <class T>
void AddObserver(T& instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
    Lifetime::AddObserver(instance, observer, forceCachedEvents);
}

template <class T>
void RemoveObserver(T* instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
    Lifetime::RemoveObserver(instance, observer, forceCachedEvents);
}

}  // namespace Dunmarrow::LifetimeManagement::LifetimeExtensions
