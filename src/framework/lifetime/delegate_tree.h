#pragma once

#include <map>
#include <vector>

#include "engine/reflect/type.h"
#include "framework/lifetime/delegate.h"
#include "framework/lifetime/lifetime_list.h"
#include "framework/lifetime/lifetime_listener.h"

namespace Dunmarrow::LifetimeManagement {

/// Everything registered for one lifetime type: its typed and general callbacks, the callbacks and observers of single
/// instances, the perceivers of the whole type and the live list of its own instances. It is linked to the trees of its
/// base class and of all its lifetime interfaces. A report goes to the tree of the instance's exact type, which tells
/// its own listeners and then visits the base and interface trees silently, so that everything registered for any type
/// the instance is reaches it exactly once.
///
/// Lists are walked by index with the length read at every step: an entry added meanwhile is reached, and an entry
/// removed lets the last one take its slot, which that walk then passes over. Nothing is caught: a listener's exception
/// ends the dispatch.
class DelegateTree {
public:
    using Handler = Delegate<ILifetime&>;
    using Slot = Multicast<ILifetime&>;

    /// Reads which types `type` perceives and observes; the hub's build links the rest.
    explicit DelegateTree(const Type& type);
    DelegateTree(const DelegateTree&) = delete;

    const Type& ForType() const { return _type; }
    LifetimeListBase& List() { return _lifetimeList; }
    const LifetimeListBase& List() const { return _lifetimeList; }
    /// The first live instance, or null.
    ILifetime* GetCached() const;

    // Reports, on the tree of the reporting object's exact type.
    void InvokeConstructed(ILifetime& instance);
    void InvokeInitialized(ILifetime& instance);
    void InvokeDisposed(ILifetime& instance);
    /// Throws `InvalidOperationException` for an instance that is still initialized.
    void InvokeDestroyed(ILifetime& instance);

    // Perceivers and observers.
    void AddPerceiverOnConstructed(const LifetimeListener& perceiver);
    void AddPerceiverOnInitialized(const LifetimeListener& perceiver);
    void RemovePerceiver(const void* perceiver);
    void AddObserver(ILifetime& instance, const LifetimeListener& observer, bool forceCachedEvents);
    void RemoveObserver(ILifetime& instance, const void* observer, bool forceCachedEvents);
    /// From every instance of this type; it hears `OnDisposed` for each of them that is still live.
    void RemoveObserver(const void* observer);

    // Type callbacks: typed ones (converted to take an `ILifetime`) and general ones, each in a slot of its own.
    Slot constructedDelegate, initializedDelegate, disposedDelegate;
    Slot generalConstructedDelegate, generalInitializedDelegate, generalDisposedDelegate;

    // Callbacks of single instances, by instance id.
    std::map<int, Slot> constructedInstancesDelegate, oneTimeConstructedInstancesDelegate;
    std::map<int, Slot> initializedInstancesDelegate, oneTimeInitializedInstancesDelegate;
    std::map<int, Slot> disposedInstancesDelegate;

    // Filled by the hub's build.
    DelegateTree* parent = nullptr;
    std::vector<DelegateTree*> interfaces;
    std::vector<DelegateTree*> autoPerceive;
    std::vector<DelegateTree*> observableInstancesTrees;

    /// Whether anything is registered here for that instance, or it is live here.
    bool Holds(int instanceID) const;

    /// The types X for which this type implements `ILifetimePerceiver<X>`, and `ILifetimeObserver<X>`.
    const std::vector<const Type*>& AutoPerceiveTypes() const { return _autoPerceiveTypes; }
    const std::vector<const Type*>& ObservableInstancesTypes() const { return _observableInstancesTypes; }

private:
    void InvokeConstructedSilent(ILifetime& instance);
    void InvokeInitializedSilent(ILifetime& instance);
    void InvokeDisposedSilent(ILifetime& instance);
    /// Drops everything it holds for a destroyed instance.
    void Forget(ILifetime& instance);

    void TellObservers(LifetimeEvent event, ILifetime& instance);
    void TellPerceivers(LifetimeEvent event, ILifetime& instance);
    void TellLive(const LifetimeListener& listener, LifetimeEvent event);
    static void CallEntry(std::map<int, Slot>& entries, ILifetime& instance);
    static void CallOnce(std::map<int, Slot>& entries, ILifetime& instance);
    /// The ancestors' trees, nearest first, then the interfaces' trees.
    template <class Visit>
    void ForEachAbove(Visit visit);
    /// This tree's listener for an instance that perceives or observes its type.
    LifetimeListener AsPerceiver(ILifetime& instance) const;
    LifetimeListener AsObserver(ILifetime& instance) const;

    const Type& _type;
    const ListenableType* _listenable;
    std::vector<const Type*> _autoPerceiveTypes, _observableInstancesTypes;
    std::vector<LifetimeListener> _perceivers;
    std::map<int, std::vector<LifetimeListener>> _observers;
    LifetimeListBase _lifetimeList;
};

}  // namespace Dunmarrow::LifetimeManagement
