#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/lifetime/delegate_tree.h"

namespace Dunmarrow::LifetimeManagement {

/// The one registry and event hub of all lifetime objects. They report their four events here, and it hands each
/// report to the delegate tree of the object's exact type; everyone else registers callbacks, observers and perceivers
/// by type or instance, and asks for the live instances of a type. It lives on an object named "Lifetime" that
/// survives scene loads, made on first use, and builds its trees once from every lifetime type in the type registry.
///
/// While it is not running (no engine, or after quit) every operation does nothing and queries give nothing. A type
/// argument that is not a lifetime type known to the hub throws `KeyNotFoundException` naming it.
class Lifetime final : public Component {
public:
    template <class T>
    using Handler = Delegate<T&>;
    using GeneralHandler = Delegate<ILifetime&>;

    // Reports.
    static void OnConstructed(ILifetime& lifetime);
    static void OnInitialized(ILifetime& lifetime);
    static void OnDisposed(ILifetime& lifetime);
    /// Only reaches a hub that exists already; it never makes one.
    static void OnDestroyed(ILifetime& lifetime);

    // Type callbacks. Adding twice calls twice; removing takes the last registration away. A typed callback of `T` and
    // a general one of a type hear instances of that type and of every type below it.
    template <class T>
    static void AddConstructedCallback(Handler<T> callback) {
        if (DelegateTree* tree = TreeOf<T>()) tree->constructedDelegate.Add(Typed<T>(callback));
    }
    template <class T>
    static void AddInitializedCallback(Handler<T> callback) {
        if (DelegateTree* tree = TreeOf<T>()) tree->initializedDelegate.Add(Typed<T>(callback));
    }
    template <class T>
    static void RemoveInitializedCallback(const Handler<T>& callback) {
        if (DelegateTree* tree = TreeOf<T>()) tree->initializedDelegate.Remove(Typed<T>(callback));
    }
    template <class T>
    static void AddDisposedCallback(Handler<T> callback) {
        if (DelegateTree* tree = TreeOf<T>()) tree->disposedDelegate.Add(Typed<T>(callback));
    }
    template <class T>
    static void RemoveDisposedCallback(const Handler<T>& callback) {
        if (DelegateTree* tree = TreeOf<T>()) tree->disposedDelegate.Remove(Typed<T>(callback));
    }
    static void AddConstructedCallback(const Type& type, GeneralHandler callback);
    static void AddInitializedCallback(const Type& type, GeneralHandler callback);
    static void RemoveInitializedCallback(const Type& type, const GeneralHandler& callback);
    static void AddDisposedCallback(const Type& type, GeneralHandler callback);
    static void RemoveDisposedCallback(const Type& type, const GeneralHandler& callback);

    /// Adds the given callbacks; with `useCached`, also calls `initializedCallback` at once for every live `T`, whether
    /// initialized or not.
    template <class T>
    static void AddCallbacks(Handler<T> initializedCallback, Handler<T> disposedCallback, bool useCached) {
        DelegateTree* tree = TreeOf<T>();
        if (!tree) return;
        if (initializedCallback) tree->initializedDelegate.Add(Typed<T>(initializedCallback));
        if (disposedCallback) tree->disposedDelegate.Add(Typed<T>(disposedCallback));
        if (initializedCallback && useCached) ForEachLive<T>(*tree, initializedCallback);
    }
    /// Removes them; with `forceDisposed`, also calls `disposedCallback` at once for every live `T`.
    template <class T>
    static void RemoveCallbacks(const Handler<T>& initializedCallback, const Handler<T>& disposedCallback,
                                bool forceDisposed) {
        DelegateTree* tree = TreeOf<T>();
        if (!tree) return;
        if (initializedCallback) tree->initializedDelegate.Remove(Typed<T>(initializedCallback));
        if (disposedCallback) tree->disposedDelegate.Remove(Typed<T>(disposedCallback));
        if (disposedCallback && forceDisposed) ForEachLive<T>(*tree, disposedCallback);
    }

    // Callbacks of one instance, kept in the tree of `T`.
    /// With `forceIfConstructed`, also calls it at once when the instance is constructed already.
    template <class T>
    static void AddInstanceConstructedCallback(T& instance, Handler<T> callback, bool forceIfConstructed) {
        AddToInstance<T>(&DelegateTree::constructedInstancesDelegate, instance, callback);
        if (forceIfConstructed && callback && AsLifetime(instance).IsLifetimeConstructed() && TreeOf<T>())
            callback(instance);
    }
    template <class T>
    static void AddInstanceInitializedCallback(T& instance, Handler<T> callback, bool forceIfInitialized) {
        AddToInstance<T>(&DelegateTree::initializedInstancesDelegate, instance, callback);
        if (forceIfInitialized && callback && AsLifetime(instance).IsLifetimeInitialized() && TreeOf<T>())
            callback(instance);
    }
    template <class T>
    static void AddInstanceDisposedCallback(T& instance, Handler<T> callback) {
        AddToInstance<T>(&DelegateTree::disposedInstancesDelegate, instance, callback);
    }
    /// Called at the instance's next constructed report, and at once too when it is constructed already.
    template <class T>
    static void OnConstructedCallbackOnce(T& instance, Handler<T> callback) {
        AddToInstance<T>(&DelegateTree::oneTimeConstructedInstancesDelegate, instance, callback);
        if (callback && AsLifetime(instance).IsLifetimeConstructed() && TreeOf<T>()) callback(instance);
    }
    template <class T>
    static void OnInitializedCallbackOnce(T& instance, Handler<T> callback) {
        AddToInstance<T>(&DelegateTree::oneTimeInitializedInstancesDelegate, instance, callback);
        if (callback && AsLifetime(instance).IsLifetimeInitialized() && TreeOf<T>()) callback(instance);
    }
    template <class T>
    static void RemoveInstanceConstructedCallback(T& instance, const Handler<T>& callback) {
        RemoveFromInstance<T>(&DelegateTree::constructedInstancesDelegate, instance, callback);
    }
    template <class T>
    static void RemoveInstanceInitializedCallback(T& instance, const Handler<T>& callback) {
        RemoveFromInstance<T>(&DelegateTree::initializedInstancesDelegate, instance, callback);
    }
    template <class T>
    static void RemoveInstanceDisposedCallback(T& instance, const Handler<T>& callback) {
        RemoveFromInstance<T>(&DelegateTree::disposedInstancesDelegate, instance, callback);
    }

    // Observers of one instance and perceivers of a whole type.
    /// With `forceCachedEvents`, an initialized instance is told to the observer as constructed at once.
    template <class T>
    static void AddObserver(T& instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
        if (DelegateTree* tree = TreeOf<T>())
            tree->AddObserver(AsLifetime(instance), LifetimeListener::Of<T>(observer), forceCachedEvents);
    }
    /// With `forceCachedEvents`, an initialized instance is told to the observer as disposed.
    template <class T>
    static void RemoveObserver(T* instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
        if (!instance) return;
        if (DelegateTree* tree = TreeOf<T>())
            tree->RemoveObserver(AsLifetime(*instance), dynamic_cast<const void*>(&observer), forceCachedEvents);
    }
    /// A new perceiver hears `OnConstructed` for every live `T`; new or not, it then hears `OnInitialized` for each.
    template <class T>
    static void AddPerceiver(ILifetimePerceiver<T>& perceiver) {
        if (DelegateTree* tree = TreeOf<T>()) {
            const LifetimeListener listener = LifetimeListener::Of<T>(perceiver);
            tree->AddPerceiverOnConstructed(listener);
            tree->AddPerceiverOnInitialized(listener);
        }
    }
    template <class T>
    static void RemovePerceiver(ILifetimePerceiver<T>& perceiver) {
        if (DelegateTree* tree = TreeOf<T>()) tree->RemovePerceiver(dynamic_cast<const void*>(&perceiver));
    }

    // Queries.
    /// Every constructed, not yet disposed instance of `T` or of any type below it; none while not running.
    template <class T>
    static LifetimeList<T> GetList() {
        DelegateTree* tree = TreeOf<T>();
        return tree ? LifetimeList<T>(&tree->List()) : LifetimeList<T>();
    }
    /// The first of them, or null.
    template <class T>
    static T* GetCached() {
        DelegateTree* tree = TreeOf<T>();
        ILifetime* first = tree ? tree->GetCached() : nullptr;
        return first ? &detail::LifetimeCast<T>(*first) : nullptr;
    }

    /// Whether the hub acts; for the engine's load hook and the tests.
    static bool IsRunning();
    /// The engine's hook after the first scene has loaded: a new engine starts its hub running again.
    static void AfterFirstLoad();

    /// The tree of a lifetime type; null while not running. Throws `KeyNotFoundException` for any other type.
    static DelegateTree* TreeOf(const Type& type);
    template <class T>
    static DelegateTree* TreeOf() {
        return TreeOf(TypeOf<T>());
    }

    /// The lifetime types that the scan found, `ILifetime` first.
    const std::vector<const Type*>& AvailableTypes() const { return *_availableTypes; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    static Lifetime* Hub();
    void Scan();
    void Build();
    DelegateTree* CreateTree(const Type& type);

    template <class T>
    static ILifetime& AsLifetime(T& instance) {
        static_assert(std::is_convertible_v<T*, ILifetime*>, "Only lifetime types have delegate trees.");
        return instance;
    }
    template <class T>
    static GeneralHandler Typed(const Handler<T>& callback) {
        return GeneralHandler::Adapt(
            callback, [](const Handler<T>& inner, ILifetime& instance) { inner(detail::LifetimeCast<T>(instance)); });
    }
    template <class T>
    static void ForEachLive(DelegateTree& tree, const Handler<T>& callback) {
        ILifetime* entry = nullptr;
        for (int i = 0; tree.List().TryGetAtIndex(i, entry); i++) callback(detail::LifetimeCast<T>(*entry));
    }
    template <class T>
    static void AddToInstance(std::map<int, DelegateTree::Slot> DelegateTree::*entries, T& instance,
                              const Handler<T>& callback) {
        if (DelegateTree* tree = TreeOf<T>())
            ((*tree).*entries)[AsLifetime(instance).GetInstanceID()].Add(Typed<T>(callback));
    }
    template <class T>
    static void RemoveFromInstance(std::map<int, DelegateTree::Slot> DelegateTree::*entries, T& instance,
                                   const Handler<T>& callback) {
        DelegateTree* tree = TreeOf<T>();
        if (!tree) return;
        auto found = ((*tree).*entries).find(AsLifetime(instance).GetInstanceID());
        if (found != ((*tree).*entries).end()) found->second.Remove(Typed<T>(callback));
    }

    std::optional<std::vector<const Type*>> _availableTypes;
    std::unordered_map<const Type*, std::unique_ptr<DelegateTree>> _delegateTrees;
    std::vector<DelegateTree*> _creationOrder;
};

}  // namespace Dunmarrow::LifetimeManagement
