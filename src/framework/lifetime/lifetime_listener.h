#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"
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

/// A lifetime type that lifetime objects can perceive or observe, as `LifetimeTypes` knows it.
struct ListenableType {
    const Type* type;
    /// The instance as an `ILifetimePerceiver<T>` or an `ILifetimeObserver<T>`; throws `InvalidCastException`.
    std::function<LifetimeListener(ILifetime&)> asPerceiver, asObserver;
};

}  // namespace Dunmarrow::LifetimeManagement
