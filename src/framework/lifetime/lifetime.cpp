/*
 * Runs the hub that routes each object's lifetime reports to the DelegateTree of its exact type.
 * Hub finds or creates the single component on demand, and its first use scans the registered
 * types and builds the linked trees. Reports and callback registrations then go through TreeOf,
 * which gives null while no hub may run, so they do nothing during shutdown. The running flag and
 * the current hub are kept per engine in HubState, outside the component, so they outlast it.
 */
#include "framework/lifetime/lifetime.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/lifetime/lifetime_types.h"
#include "framework/per_engine.h"

namespace Dunmarrow::LifetimeManagement {

namespace {

// isRunning starts true so that the first use can create a hub. It turns false when the current
// hub is destroyed or the application quits, which keeps late reports from making a new one.
struct HubState {
    bool isRunning = true;
    Ref<Lifetime> instance;
};

HubState* State() {
    return Engine::Exists() ? &PerEngine<HubState>() : nullptr;
}

const Type& LifetimeType() {
    return TypeOf<ILifetime>();
}

bool IsLifetimeType(const Type& type) {
    return type.IsA(LifetimeType());
}

bool IsClass(const Type& type) {
    return type.IsA(TypeOf<Object>());
}

/// The base class, as against the interfaces among the bases.
const Type* BaseClassOf(const Type& type) {
    // Interfaces have no base class, so their trees keep a null parent.
    if (!IsClass(type)) return nullptr;
    for (const Type* base : type.Bases())
        if (IsClass(*base)) return base;
    return nullptr;
}

/// A perceiver or observer interface whose type argument nobody made listenable is a mistake worth a line.
void WarnOfUnknownListeners(const Type& type) {
    for (const Type* ancestor : type.Ancestors()) {
        const std::string& name = ancestor->Name();
        const bool listener = name.starts_with("Dunmarrow.LifetimeManagement.ILifetimePerceiver<") ||
                              name.starts_with("Dunmarrow.LifetimeManagement.ILifetimeObserver<");
        if (listener && !LifetimeTypes::PerceivedBy(*ancestor) && !LifetimeTypes::ObservedBy(*ancestor))
            Log::Error("{} listens to a type that was not made listenable: {}", type.Name(), name);
    }
}

}  // namespace

// Getting the hub

Lifetime* Lifetime::Hub() {
    HubState* state = State();
    if (!state || !state->isRunning) return nullptr;
    if (!state->instance) state->instance = Scenes::FindComponent<Lifetime>();
    if (!state->instance) Scenes::NewObject("Lifetime").Add<Lifetime>();
    // Read again from the state, because a newly added hub is stored there by its own OnCreate.
    Lifetime* hub = state->instance.Get();
    if (hub && !hub->_availableTypes) hub->Scan();
    return hub;
}

bool Lifetime::IsRunning() {
    HubState* state = State();
    return state && state->isRunning;
}

void Lifetime::AfterFirstLoad() {
    HubState* state = State();
    // Allows a hub again after an earlier one was destroyed; while one exists the flag is left
    // alone.
    if (state && !state->instance) state->isRunning = true;
}

void Lifetime::OnCreate() {
    HubState& state = PerEngine<HubState>();
    state.isRunning = true;
    // A second hub destroys its object and never scans. As the state still names the first, the
    // OnDestroy of the second does not clear the running flag.
    if (state.instance && state.instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    state.instance = this;
    Owner().KeepAcrossScenes();
    if (!_availableTypes) Scan();
}

void Lifetime::OnDestroy() {
    if (HubState* state = State(); state && state->instance.Get() == this) state->isRunning = false;
}

void Lifetime::OnQuit() {
    // Stops the hub at once, so reports made by objects torn down during quitting find no tree.
    OnDestroy();
}

// Null means that no hub may run, and callers skip their work; a type without a tree throws
// instead. The key is the address of the Type, not its name.
DelegateTree* Lifetime::TreeOf(const Type& type) {
    Lifetime* hub = Hub();
    if (!hub) return nullptr;
    auto found = hub->_delegateTrees.find(&type);
    if (found == hub->_delegateTrees.end())
        throw KeyNotFoundException(type.Name() +
                                   " is not a lifetime type known to the hub: add it with LifetimeTypes::Add in its "
                                   "folder's RegisterTypes.");
    return found->second.get();
}

// Reports

void Lifetime::OnConstructed(ILifetime& lifetime) {
    // typeid on the reference gives the dynamic type, so an object of class B reported through
    // ILifetime reaches B's tree and not that of ILifetime.
    if (DelegateTree* tree = TreeOf(Type::Of(typeid(lifetime)))) tree->InvokeConstructed(lifetime);
}

void Lifetime::OnInitialized(ILifetime& lifetime) {
    if (DelegateTree* tree = TreeOf(Type::Of(typeid(lifetime)))) tree->InvokeInitialized(lifetime);
}

void Lifetime::OnDisposed(ILifetime& lifetime) {
    if (DelegateTree* tree = TreeOf(Type::Of(typeid(lifetime)))) tree->InvokeDisposed(lifetime);
}

void Lifetime::OnDestroyed(ILifetime& lifetime) {
    HubState* state = State();
    // Checked before TreeOf, which would otherwise create a hub merely to forget an object it
    // never knew.
    if (!state || !state->isRunning || !state->instance) return;
    if (DelegateTree* tree = TreeOf(Type::Of(typeid(lifetime)))) tree->InvokeDestroyed(lifetime);
}

// General callbacks

void Lifetime::AddConstructedCallback(const Type& type, GeneralHandler callback) {
    // Without a hub the callback is dropped, not kept for later.
    if (DelegateTree* tree = TreeOf(type)) tree->generalConstructedDelegate.Add(std::move(callback));
}

void Lifetime::AddInitializedCallback(const Type& type, GeneralHandler callback) {
    if (DelegateTree* tree = TreeOf(type)) tree->generalInitializedDelegate.Add(std::move(callback));
}

void Lifetime::RemoveInitializedCallback(const Type& type, const GeneralHandler& callback) {
    if (DelegateTree* tree = TreeOf(type)) tree->generalInitializedDelegate.Remove(callback);
}

void Lifetime::AddDisposedCallback(const Type& type, GeneralHandler callback) {
    if (DelegateTree* tree = TreeOf(type)) tree->generalDisposedDelegate.Add(std::move(callback));
}

void Lifetime::RemoveDisposedCallback(const Type& type, const GeneralHandler& callback) {
    if (DelegateTree* tree = TreeOf(type)) tree->generalDisposedDelegate.Remove(callback);
}

// Scan and build

void Lifetime::Scan() {
    std::vector<const Type*> found{&LifetimeType()};
    const auto Include = [&](const Type& type) {
        if (std::ranges::find(found, &type) == found.end()) found.push_back(&type);
    };
    for (const Type* type : TypeRegistry::All()) {
        if (!IsLifetimeType(*type)) continue;
        Include(*type);
        // Only interfaces are gathered from the ancestors; CreateTree makes the trees of base
        // classes itself as it climbs.
        for (const Type* ancestor : type->Ancestors())
            if (!IsClass(*ancestor) && IsLifetimeType(*ancestor)) Include(*ancestor);
        WarnOfUnknownListeners(*type);
    }
    for (const Type* type : LifetimeTypes::All()) Include(*type);
    // Once filled, this marks the hub as scanned: Hub and OnCreate test it, so the trees are built
    // once.
    _availableTypes = std::move(found);
    Build();
}

DelegateTree* Lifetime::CreateTree(const Type& type) {
    if (!IsLifetimeType(type)) return nullptr;
    if (auto existing = _delegateTrees.find(&type); existing != _delegateTrees.end()) return existing->second.get();
    auto created = std::make_unique<DelegateTree>(type);
    DelegateTree* tree = created.get();
    // Entered in the map before the recursion, so types that share a base or an interface find the
    // one tree. The trees are held by pointer, so the raw links between them stay valid as the map
    // grows.
    _delegateTrees.emplace(&type, std::move(created));
    _creationOrder.push_back(tree);
    // A base class that is not a lifetime type gets no tree, and the chain of parents ends there.
    if (const Type* base = BaseClassOf(type))
        if (DelegateTree* baseTree = CreateTree(*base)) tree->parent = baseTree;
    for (const Type* ancestor : type.Ancestors())
        if (!IsClass(*ancestor))
            if (DelegateTree* interfaceTree = CreateTree(*ancestor)) tree->interfaces.push_back(interfaceTree);
    return tree;
}

// Works in three passes: all trees first, because links are looked up in the map; then the links
// and sublists; and Construct last, when every list has received its sublists.
void Lifetime::Build() {
    for (const Type* type : *_availableTypes) CreateTree(*type);
    const auto Link = [&](const std::vector<const Type*>& types, std::vector<DelegateTree*>& into) {
        for (const Type* type : types) {
            auto found = _delegateTrees.find(type);
            if (found == _delegateTrees.end()) {
                Log::Error("{} has no delegate tree to listen to.", type->Name());
                continue;
            }
            // Each tree is linked once, however many ancestors name the same type, so an instance
            // is not registered there twice.
            if (std::ranges::find(into, found->second.get()) == into.end()) into.push_back(found->second.get());
        }
    };
    // The list of trees may not grow here, but index anyway: the build links trees made just above.
    for (std::size_t i = 0; i < _creationOrder.size(); i++) {
        DelegateTree& tree = *_creationOrder[i];
        Link(tree.AutoPerceiveTypes(), tree.autoPerceive);
        Link(tree.ObservableInstancesTypes(), tree.observableInstancesTrees);
        // Each tree adds its list directly to every ancestor, not just to its parent: with C
        // deriving from B and B from A, A receives the lists of B and C, and B that of C.
        for (DelegateTree* ancestor = tree.parent; ancestor; ancestor = ancestor->parent)
            ancestor->List().AddSublist(tree.List());
        for (DelegateTree* interfaceTree : tree.interfaces) interfaceTree->List().AddSublist(tree.List());
    }
    for (DelegateTree* tree : _creationOrder) tree->List().Construct();
}

}  // namespace Dunmarrow::LifetimeManagement
