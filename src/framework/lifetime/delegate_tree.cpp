/*
 * Dispatches the lifetime reports of one type to whoever registered for them. A public Invoke call
 * for construction, initialization or disposal tells this tree's listeners and then walks the
 * trees above: there the Silent variants serve observers, instance callbacks and perceivers, and
 * the caller's lambda serves the type callbacks. Construction puts the instance in the live list,
 * disposal takes it out, and destruction drops whatever is still keyed by its id. Callbacks may
 * change a tree while it is being walked, so listeners and slots are copied before they are
 * called.
 */
#include "framework/lifetime/delegate_tree.h"

#include "engine/core/exceptions.h"
#include "framework/lifetime/lifetime_types.h"
#include "framework/update/list_helper.h"

namespace Dunmarrow::LifetimeManagement {

namespace {

// Engine classes derive from Object, so a lifetime type that does not is taken to be an interface.
bool IsLifetimeInterface(const Type& type) {
    return type.IsA(TypeOf<ILifetime>()) && !type.IsA(TypeOf<Object>());
}

int IndexOf(const std::vector<LifetimeListener>& listeners, const void* identity) {
    for (int i = 0; i < int(listeners.size()); i++)
        if (listeners[i].identity == identity) return i;
    return -1;
}

}  // namespace

// _listenable may be null: such a type still gets a tree, and only AsPerceiver and AsObserver
// refuse it.
DelegateTree::DelegateTree(const Type& type) : _type(type), _listenable(LifetimeTypes::Of(type)), _lifetimeList(type) {
    for (const Type* ancestor : type.Ancestors()) {
        if (const auto* perceived = LifetimeTypes::PerceivedBy(*ancestor))
            _autoPerceiveTypes.push_back(perceived->type);
        if (const auto* observed = LifetimeTypes::ObservedBy(*ancestor))
            // An observer of `ILifetime` itself is not registered by its own events.
            if (IsLifetimeInterface(*observed->type) && observed->type != &TypeOf<ILifetime>())
                _observableInstancesTypes.push_back(observed->type);
    }
}

ILifetime* DelegateTree::GetCached() const {
    ILifetime* first = nullptr;
    _lifetimeList.TryGetAtIndex(0, first);
    return first;
}

template <class Visit>
void DelegateTree::ForEachAbove(Visit visit) {
    for (DelegateTree* ancestor = parent; ancestor; ancestor = ancestor->parent) visit(*ancestor);
    for (std::size_t i = 0; i < interfaces.size(); i++) visit(*interfaces[i]);
}

// Reports

void DelegateTree::InvokeConstructed(ILifetime& instance) {
    // Listed before anyone is told, so a callback that looks up the live instances already finds
    // this one.
    _lifetimeList.Add(instance);
    TellObservers(LifetimeEvent::Constructed, instance);
    CallEntry(constructedInstancesDelegate, instance);
    CallOnce(oneTimeConstructedInstancesDelegate, instance);
    TellPerceivers(LifetimeEvent::Constructed, instance);
    constructedDelegate(instance);
    generalConstructedDelegate(instance);
    ForEachAbove([&](DelegateTree& above) {
        above.InvokeConstructedSilent(instance);
        above.constructedDelegate(instance);
        above.generalConstructedDelegate(instance);
    });
    // The instance starts perceiving only after its own report is over. One that perceives its own
    // type therefore hears of itself once, from the replay of the live list, and not from the
    // dispatch above too.
    for (std::size_t i = 0; i < autoPerceive.size(); i++)
        autoPerceive[i]->AddPerceiverOnConstructed(autoPerceive[i]->AsPerceiver(instance));
}

// Leaves out the live list and the type callbacks: the list above reaches the instance through its
// sublists, and the lambda in InvokeConstructed calls the type callbacks right after this.
void DelegateTree::InvokeConstructedSilent(ILifetime& instance) {
    TellObservers(LifetimeEvent::Constructed, instance);
    CallEntry(constructedInstancesDelegate, instance);
    CallOnce(oneTimeConstructedInstancesDelegate, instance);
    TellPerceivers(LifetimeEvent::Constructed, instance);
}

void DelegateTree::InvokeInitialized(ILifetime& instance) {
    TellObservers(LifetimeEvent::Initialized, instance);
    CallEntry(initializedInstancesDelegate, instance);
    CallOnce(oneTimeInitializedInstancesDelegate, instance);
    TellPerceivers(LifetimeEvent::Initialized, instance);
    initializedDelegate(instance);
    generalInitializedDelegate(instance);
    ForEachAbove([&](DelegateTree& above) {
        above.InvokeInitializedSilent(instance);
        above.initializedDelegate(instance);
        above.generalInitializedDelegate(instance);
    });
    // Nothing is registered at this point, since that happened on construction; the call only
    // replays Initialized for the live instances.
    for (std::size_t i = 0; i < autoPerceive.size(); i++)
        autoPerceive[i]->AddPerceiverOnInitialized(autoPerceive[i]->AsPerceiver(instance));
}

void DelegateTree::InvokeInitializedSilent(ILifetime& instance) {
    TellObservers(LifetimeEvent::Initialized, instance);
    CallEntry(initializedInstancesDelegate, instance);
    CallOnce(oneTimeInitializedInstancesDelegate, instance);
    TellPerceivers(LifetimeEvent::Initialized, instance);
}

void DelegateTree::InvokeDisposed(ILifetime& instance) {
    // Unlisted first, so that callbacks no longer find the instance and the replays of
    // RemovePerceiver and RemoveObserver below do not report it again.
    _lifetimeList.Remove(instance);
    TellPerceivers(LifetimeEvent::Disposed, instance);
    disposedDelegate(instance);
    generalDisposedDelegate(instance);
    TellObservers(LifetimeEvent::Disposed, instance);
    CallEntry(disposedInstancesDelegate, instance);
    ForEachAbove([&](DelegateTree& above) {
        above.InvokeDisposedSilent(instance);
        above.disposedDelegate(instance);
        above.generalDisposedDelegate(instance);
    });
    // The cast yields the address of the complete object, which is the same whichever interface
    // the reference came through, so it can be compared with a listener's identity.
    const void* identity = dynamic_cast<const void*>(&instance);
    for (std::size_t i = 0; i < autoPerceive.size(); i++) autoPerceive[i]->RemovePerceiver(identity);
    for (std::size_t i = 0; i < observableInstancesTrees.size(); i++)
        observableInstancesTrees[i]->RemoveObserver(identity);
}

void DelegateTree::InvokeDisposedSilent(ILifetime& instance) {
    TellObservers(LifetimeEvent::Disposed, instance);
    CallEntry(disposedInstancesDelegate, instance);
    TellPerceivers(LifetimeEvent::Disposed, instance);
}

// The check comes before any removal, so a refused call leaves every registration in place.
void DelegateTree::InvokeDestroyed(ILifetime& instance) {
    if (instance.IsLifetimeInitialized())
        throw InvalidOperationException(_type.Name() + " was destroyed while it was still initialized.");
    // Ids are never reused, so nothing registered for this instance can be wanted again, in any of its trees.
    Forget(instance);
    ForEachAbove([&](DelegateTree& above) { above.Forget(instance); });
}

// One-time callbacks that never fired go here as well; without this their entries would stay in
// the maps under an id that no report will use again.
void DelegateTree::Forget(ILifetime& instance) {
    const int id = instance.GetInstanceID();
    _lifetimeList.Remove(instance);
    _observers.erase(id);
    for (auto* entries :
         {&constructedInstancesDelegate, &oneTimeConstructedInstancesDelegate, &initializedInstancesDelegate,
          &oneTimeInitializedInstancesDelegate, &disposedInstancesDelegate})
        entries->erase(id);
}

bool DelegateTree::Holds(int instanceID) const {
    if (_observers.contains(instanceID) || _lifetimeList.Contains(instanceID)) return true;
    for (const auto* entries :
         {&constructedInstancesDelegate, &oneTimeConstructedInstancesDelegate, &initializedInstancesDelegate,
          &oneTimeInitializedInstancesDelegate, &disposedInstancesDelegate})
        if (entries->contains(instanceID)) return true;
    return false;
}

// Walks

void DelegateTree::TellObservers(LifetimeEvent event, ILifetime& instance) {
    const int id = instance.GetInstanceID();
    for (std::size_t i = 0;; i++) {
        // Looked up again at every step, because an observer may erase this instance's entry or
        // make its vector reallocate; an iterator or reference kept across Tell could dangle.
        auto found = _observers.find(id);
        if (found == _observers.end() || i >= found->second.size()) return;
        const LifetimeListener observer = found->second[i];
        observer.Tell(event, instance);
    }
}

void DelegateTree::TellPerceivers(LifetimeEvent event, ILifetime& instance) {
    for (std::size_t i = 0; i < _perceivers.size(); i++) {
        // Copied, since a perceiver that adds or removes another one can move the vector's
        // elements during the call.
        const LifetimeListener perceiver = _perceivers[i];
        perceiver.Tell(event, instance);
    }
}

void DelegateTree::TellLive(const LifetimeListener& listener, LifetimeEvent event) {
    ILifetime* entry = nullptr;
    for (int i = 0; _lifetimeList.TryGetAtIndex(i, entry); i++) listener.Tell(event, *entry);
}

void DelegateTree::CallEntry(std::map<int, Slot>& entries, ILifetime& instance) {
    auto found = entries.find(instance.GetInstanceID());
    if (found == entries.end() || found->second.IsEmpty()) return;
    // The copy shares the slot's list of handlers and so outlives the map entry, should a callback
    // erase it.
    const Slot slot = found->second;
    slot(instance);
}

void DelegateTree::CallOnce(std::map<int, Slot>& entries, ILifetime& instance) {
    auto found = entries.find(instance.GetInstanceID());
    if (found == entries.end()) return;
    const Slot slot = found->second;
    slot(instance);
    // Erased by id and not through the iterator, which a callback may have invalidated. As this
    // follows the call, an exception from a callback leaves the entry in place.
    entries.erase(instance.GetInstanceID());
}

// Perceivers and observers

LifetimeListener DelegateTree::AsPerceiver(ILifetime& instance) const {
    // The listenable entry supplies the conversion, because this tree knows its type only at run
    // time and cannot name the matching perceiver interface.
    if (!_listenable) throw InvalidCastException(_type.Name() + " cannot be perceived: it is not listenable.");
    return _listenable->asPerceiver(instance);
}

LifetimeListener DelegateTree::AsObserver(ILifetime& instance) const {
    if (!_listenable) throw InvalidCastException(_type.Name() + " cannot be observed: it is not listenable.");
    return _listenable->asObserver(instance);
}

void DelegateTree::AddPerceiverOnConstructed(const LifetimeListener& perceiver) {
    // A perceiver already known returns before the replay, so registering it twice repeats no
    // event.
    if (IndexOf(_perceivers, perceiver.identity) >= 0) return;
    _perceivers.push_back(perceiver);
    TellLive(perceiver, LifetimeEvent::Constructed);
}

void DelegateTree::AddPerceiverOnInitialized(const LifetimeListener& perceiver) {
    TellLive(perceiver, LifetimeEvent::Initialized);
}

// Removed before it is told, so events raised by its own OnDisposed handling no longer reach it
// through this list. It then hears Disposed for each instance still live, as if they had all gone.
void DelegateTree::RemovePerceiver(const void* perceiver) {
    const int index = IndexOf(_perceivers, perceiver);
    if (index < 0) return;
    // Copied first, because the swap overwrites the slot: taking A out of [A, B, C] leaves [C, B].
    const LifetimeListener removed = _perceivers[index];
    Helper::RemoveAtSwapBack(_perceivers, index);
    TellLive(removed, LifetimeEvent::Disposed);
}

// An observer with a known identity is not added a second time. The replay depends only on the
// flag and on the instance being initialized, so a late observer can catch up on a Constructed it
// missed.
void DelegateTree::AddObserver(ILifetime& instance, const LifetimeListener& observer, bool forceCachedEvents) {
    std::vector<LifetimeListener>& observers = _observers[instance.GetInstanceID()];
    if (IndexOf(observers, observer.identity) < 0) observers.push_back(observer);
    if (forceCachedEvents && instance.IsLifetimeInitialized()) observer.Tell(LifetimeEvent::Constructed, instance);
}

// An unknown instance or observer is ignored, and then no Disposed is sent either.
void DelegateTree::RemoveObserver(ILifetime& instance, const void* observer, bool forceCachedEvents) {
    auto found = _observers.find(instance.GetInstanceID());
    if (found == _observers.end()) return;
    const int index = IndexOf(found->second, observer);
    if (index < 0) return;
    const LifetimeListener removed = found->second[index];
    Helper::RemoveAtSwapBack(found->second, index);
    if (forceCachedEvents && instance.IsLifetimeInitialized()) removed.Tell(LifetimeEvent::Disposed, instance);
}

void DelegateTree::RemoveObserver(const void* observer) {
    // The ids are gathered first because Tell runs foreign code that may change _observers, which
    // would upset a walk over the map itself. Each id is then looked up anew and skipped if it has
    // gone.
    std::vector<int> instances;
    for (const auto& [id, observers] : _observers) instances.push_back(id);
    for (int id : instances) {
        auto found = _observers.find(id);
        if (found == _observers.end()) continue;
        const int index = IndexOf(found->second, observer);
        if (index < 0) continue;
        const LifetimeListener removed = found->second[index];
        Helper::RemoveAtSwapBack(found->second, index);
        ILifetime* entry = nullptr;
        // The map holds only ids, so the instance is searched for in the live list; one that is no
        // longer live gets no Disposed.
        for (int i = 0; _lifetimeList.TryGetAtIndex(i, entry); i++)
            if (entry->GetInstanceID() == id) removed.Tell(LifetimeEvent::Disposed, *entry);
    }
}

}  // namespace Dunmarrow::LifetimeManagement
