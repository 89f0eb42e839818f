/*
 * Makes, wires and runs the program's services. Add files each Binding under its contract types;
 * the resolving methods look a contract up there and pass the binding to InstanceOf, which
 * constructs the object, records it and injects it, and that injection resolves further services
 * in the same way. Start first makes the services that are due and then initializes them; Tick
 * repeats both steps for later bindings before it ticks. The _started flag decides whether
 * InstanceOf initializes a new service itself or leaves that to InitializeMade.
 */
#include "engine/inject/container.h"

#include <fmt/format.h>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

Container::Binding& Container::Binding::Eager() {
    _eager = true;
    return *this;
}

Container::Binding& Container::Binding::Transient() {
    _transient = true;
    return *this;
}

Container::Binding& Container::Binding::OnNewObject(std::string name, SceneObject& parent) {
    _objectName = std::move(name);
    _parent = parent;
    return *this;
}

Container::~Container() {
    // Newest first: a service may use those it was given while it goes.
    while (!_owned.empty()) _owned.pop_back();
}

Container::Binding& Container::Bind(const Type& type, As form) {
    if (!type.CanCreate())
        throw ArgumentException(type.Name() + " cannot be bound: it is abstract or not in the type registry.");
    // The factory keeps a reference to `type`, so the Type must live as long as the binding.
    return Add(type, ContractsOf(type, form), [&type] { return type.Create(); });
}

// Contracts come from the object's runtime class. There is no factory, so InstanceOf can only hand
// this object out and throws once it is gone. Being marked as made keeps MakeDue away;
// InitializeMade still picks it up, in Start or in the next Tick.
void Container::BindExisting(Object& instance, As form) {
    const Type& type = instance.GetType();
    Binding& binding = Add(type, ContractsOf(type, form), nullptr);
    binding._instance = instance;
    binding._made = true;
    if (auto* tickable = dynamic_cast<ITickable*>(&instance)) _tickables.emplace_back(tickable);
}

std::vector<const Type*> Container::ContractsOf(const Type& type, As form) {
    std::vector<const Type*> contracts;
    if (form != As::Interfaces) contracts.push_back(&type);
    // Object is left out, or every service bound with its bases would also answer to Object.
    if (form != As::Self)
        for (const Type* ancestor : type.Ancestors())
            if (*ancestor != TypeOf<Object>()) contracts.push_back(ancestor);
    return contracts;
}

bool Container::HasHooks(const Type& type) {
    return type.IsA(TypeOf<IInitializable>()) || type.IsA(TypeOf<ITickable>());
}

Container::Binding& Container::Add(const Type& type, const std::vector<const Type*>& contracts, Factory factory) {
    // A deque keeps its elements in place when it grows at the end, so the pointers in _byContract
    // and the references handed to callers stay valid.
    Binding& binding = _bindings.emplace_back();
    binding._type = &type;
    binding._factory = std::move(factory);
    for (const Type* contract : contracts) _byContract[contract].push_back(&binding);
    return binding;
}

// A service made by a factory is made again on request after its object was destroyed; one bound
// as an existing object cannot be.
Object& Container::InstanceOf(Binding& binding) {
    if (!binding._transient && binding._instance) return *binding._instance;
    if (!binding._transient && binding._made && !binding._factory)
        throw InvalidOperationException("The bound " + binding._type->Name() + " has been destroyed.");

    // Construct, remember, then inject: whoever this one needs may need it back.
    std::unique_ptr<Object> made = binding._factory();
    Object& instance = *made;
    if (!binding._transient) {
        binding._instance = instance;
        binding._made = true;
    }
    if (binding._parent) {
        std::unique_ptr<Component> component(dynamic_cast<Component*>(made.release()));
        if (!component) throw InvalidCastException(binding._type->Name() + " is not a component.");
        component->_injected = true;
        Inject(*component);
        binding._parent->AddChild(binding._objectName).Add(std::move(component));
    } else {
        if (dynamic_cast<Component*>(&instance))
            throw InvalidOperationException(binding._type->Name() +
                                            " is a component: bind it on a new object, or bind the one that exists.");
        _owned.push_back(std::move(made));
        Inject(instance);
    }
    if (auto* tickable = dynamic_cast<ITickable*>(&instance)) _tickables.emplace_back(tickable);
    // Before the start, initialization waits until all due services exist. Afterwards it happens
    // here, with the flag set first so that InitializeMade does not repeat it.
    if (_started && !binding._transient) {
        if (auto* initializable = dynamic_cast<IInitializable*>(&instance)) {
            binding._initialized = true;
            initializable->Initialize();
        }
    }
    return instance;
}

Object& Container::Resolve(const Type& contract) {
    auto found = _byContract.find(&contract);
    if (found == _byContract.end() || found->second.empty())
        throw KeyNotFoundException("Nothing is bound as " + contract.Name() + ".");
    if (found->second.size() > 1)
        throw InvalidOperationException(
            fmt::format("{} services are bound as {}; ask for all of them.", found->second.size(), contract.Name()));
    return InstanceOf(*found->second.front());
}

// Null stands only for a missing binding: two bindings under one contract still throw, through
// Resolve.
Object* Container::TryResolve(const Type& contract) {
    return HasBinding(contract) ? &Resolve(contract) : nullptr;
}

std::vector<Object*> Container::ResolveAll(const Type& contract) {
    std::vector<Object*> all;
    auto found = _byContract.find(&contract);
    if (found == _byContract.end()) return all;
    // A copy: making one may bind more.
    for (Binding* binding : std::vector(found->second)) all.push_back(&InstanceOf(*binding));
    return all;
}

// The extras serve this target alone; services made on the way are injected without them. Each
// level adds its name to the error: if A needs B and B needs an unbound C, the message reads "A
// cannot be injected: B cannot be injected: Nothing is bound as C."
void Container::Inject(Object& target, const Extras& extras) {
    Injector injector(*this, extras);
    try {
        target.Inject(injector);
    } catch (const KeyNotFoundException& error) {
        throw KeyNotFoundException(fmt::format("{} cannot be injected: {}", target.GetType().Name(), error.what()));
    }
}

void Container::MakeDue() {
    // By index: a service made here may bind more.
    for (std::size_t i = 0; i < _bindings.size(); i++) {
        Binding& binding = _bindings[i];
        if (binding._transient || binding._made) continue;
        if (!binding._hooks) binding._hooks = HasHooks(*binding._type);
        if (binding._eager || *binding._hooks) InstanceOf(binding);
    }
}

// Transient bindings never store an instance and are passed over. The flag is set for classes
// without the hook too, so each binding is examined once.
void Container::InitializeMade() {
    for (std::size_t i = 0; i < _bindings.size(); i++) {
        Binding& binding = _bindings[i];
        if (binding._initialized || !binding._instance) continue;
        binding._initialized = true;
        if (auto* initializable = dynamic_cast<IInitializable*>(binding._instance.Get()))
            Log::Guarded([&] { initializable->Initialize(); });
    }
}

void Container::Start() {
    if (_started) return;
    MakeDue();
    // Set between the two steps: services made by MakeDue wait for InitializeMade, while one first
    // requested inside an Initialize is initialized at once.
    _started = true;
    InitializeMade();
}

void Container::Tick() {
    if (!_started) return;
    // Services bound since the start that the container calls into.
    MakeDue();
    InitializeMade();
    // Dropped here because a tickable can be destroyed between frames. The loop then runs over a
    // copy, as a Tick may make new tickables, and tests each again, as an earlier Tick may have
    // destroyed it.
    std::erase_if(_tickables, [](const Ref<ITickable>& tickable) { return !tickable; });
    for (const Ref<ITickable>& tickable : std::vector(_tickables))
        if (tickable) Log::Guarded([&] { tickable->Tick(); });
}
