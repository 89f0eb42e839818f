#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_list.h"

namespace Dunmarrow::LifetimeManagement {

enum class LifetimeEvent { Constructed, Initialized, Disposed };

/// A perceiver or observer as a delegate tree holds it: the object (for "that very object" tests), a link that tells
/// when an engine object behind it is gone (it is then passed over), and the call into its typed interface.
struct LifetimeListener {
    const void* identity = nullptr;
    Ref<const Object> target;
    bool tracked = false;
    std::function<void(LifetimeEvent, ILifetime&)> notify;

    bool IsGone() const { return tracked && !target; }
    void Tell(LifetimeEvent event, ILifetime& instance) const {
        if (!IsGone()) notify(event, instance);
    }

    /// Calls `listener`'s `OnConstructed`, `OnInitialized` and `OnDisposed` with the instance as a `T`.
    template <class T, class Listener>
    static LifetimeListener Of(Listener& listener) {
        LifetimeListener made;
        made.identity = dynamic_cast<const void*>(&listener);
        if (const auto* object = dynamic_cast<const Object*>(&listener)) {
            made.target = Ref<const Object>(object);
            made.tracked = true;
        }
        made.notify = [&listener](LifetimeEvent event, ILifetime& instance) {
            T& typed = detail::LifetimeCast<T>(instance);
            switch (event) {
                case LifetimeEvent::Constructed: listener.OnConstructed(typed); break;
                case LifetimeEvent::Initialized: listener.OnInitialized(typed); break;
                case LifetimeEvent::Disposed: listener.OnDisposed(typed); break;
            }
        };
        return made;
    }
};

/// The lifetime types that each folder adds in its `RegisterTypes`. The hub builds its trees from these and from the
/// lifetime classes in the type registry (classes added here go there too); only a type added here can be perceived
/// or observed by lifetime objects that implement `ILifetimePerceiver<T>` or `ILifetimeObserver<T>`, because this is
/// where the hub learns what those interfaces stand for and how to call them.
class LifetimeTypes {
public:
    struct Entry {
        const Type* type;
        /// The instance as an `ILifetimePerceiver<T>` or an `ILifetimeObserver<T>`; throws `InvalidCastException`.
        std::function<LifetimeListener(ILifetime&)> asPerceiver, asObserver;
    };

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
