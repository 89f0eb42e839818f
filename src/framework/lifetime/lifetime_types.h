#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_listener.h"

namespace Dunmarrow::LifetimeManagement {

/// The lifetime types that each folder adds in its `RegisterTypes`. The hub builds its trees from these and from the
/// lifetime classes in the type registry (classes added here go there too); only a type added here can be perceived
/// or observed by lifetime objects that implement `ILifetimePerceiver<T>` or `ILifetimeObserver<T>`, because this is
/// where the hub learns what those interfaces stand for and how to call them.
class LifetimeTypes {
public:
    using Entry = ListenableType;

    template <class T>
        requires std::is_base_of_v<ILifetime, T>
    static void Add() {
        Entry entry{&TypeOf<T>(),
                    [](ILifetime& instance) {
                        return LifetimeListener::Of<T>(detail::LifetimeCast<ILifetimePerceiver<T>>(instance));
                    },
                    [](ILifetime& instance) {
                        return LifetimeListener::Of<T>(detail::LifetimeCast<ILifetimeObserver<T>>(instance));
                    }};
        Add(TypeOf<ILifetimePerceiver<T>>(), TypeOf<ILifetimeObserver<T>>(), std::move(entry));
        if constexpr (std::is_base_of_v<Object, T>) TypeRegistry::Add<T>();
    }

    /// In the order they were added.
    static const std::vector<const Type*>& All();

    /// What `ILifetimePerceiver<T>`, or `ILifetimeObserver<T>`, stands for; null for any other type.
    static const Entry* PerceivedBy(const Type& perceiverInterface);
    static const Entry* ObservedBy(const Type& observerInterface);
    /// The entry of the perceived or observed type itself.
    static const Entry* Of(const Type& type);

private:
    static void Add(const Type& perceiverInterface, const Type& observerInterface, Entry entry);
};

}  // namespace Dunmarrow::LifetimeManagement
