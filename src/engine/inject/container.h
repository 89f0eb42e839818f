#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"

class SceneObject;

/// The container calls `Initialize` once when it starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// The container calls `Tick` every frame, before the components' `OnFrame`.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// The types under which a binding can be asked for. "Interfaces" are all of a class's bases.
enum class As { InterfacesAndSelf, Interfaces, Self };

/// Owns the services for the whole run. A service is made when it is first asked for: constructed first and injected
/// second, so services may refer to each other. Bindings may be added at any time.
class Container {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;
    /// Objects offered to one injection by their types, ahead of the bindings.
    using Extras = std::vector<Object*>;

    class Binding {
    public:
        /// Made when the container starts.
        Binding& Eager();
        /// Made anew for every request.
        Binding& Transient();
        /// The class is a component; it goes on a new child of `parent`.
        Binding& OnNewObject(std::string name, SceneObject& parent);

    private:
        friend class Container;

        const Type* _type = nullptr;
        Factory _factory;
        Ref<Object> _instance;
        bool _made = false;
        bool _initialized = false;
        bool _eager = false;
        bool _transient = false;
        /// Whether the class has hooks the container calls: asked of the type once, not every frame.
        std::optional<bool> _hooks;
        std::string _objectName;
        Ref<SceneObject> _parent;
    };

    Container() = default;
    Container(const Container&) = delete;
    ~Container();

    template <class T>
    Binding& Bind(As form = As::InterfacesAndSelf) {
        return Add(TypeOf<T>(), ContractsOf(TypeOf<T>(), form), FactoryOf<T>());
    }
    /// For a class in the type registry.
    Binding& Bind(const Type& type, As form = As::InterfacesAndSelf);

    template <class Contract, class T>
    Binding& BindTo() {
        static_assert(std::is_base_of_v<Contract, T>);
        return Add(TypeOf<T>(), {&TypeOf<Contract>()}, FactoryOf<T>());
    }

    /// Binds an object that exists already. It is not injected.
    template <class T>
    T& BindInstance(std::shared_ptr<T> instance, As form = As::InterfacesAndSelf) {
        BindExisting(*instance, form);
        _owned.push_back(instance);
        return *instance;
    }
    /// The same for an object that someone else owns.
    void BindExisting(Object& instance, As form = As::InterfacesAndSelf);

    bool HasBinding(const Type& contract) const { return _byContract.contains(&contract); }
    template <class T>
    bool HasBinding() const {
        return HasBinding(TypeOf<T>());
    }

    /// Throws, naming the type, unless there is exactly one binding.
    Object& Resolve(const Type& contract);
    /// Null when there is no binding.
    Object* TryResolve(const Type& contract);
    /// In binding order.
    std::vector<Object*> ResolveAll(const Type& contract);

    template <class T>
    T& Resolve() {
        return dynamic_cast<T&>(Resolve(TypeOf<T>()));
    }
    template <class T>
    T* TryResolve() {
        return dynamic_cast<T*>(TryResolve(TypeOf<T>()));
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (Object* each : ResolveAll(TypeOf<T>())) all.push_back(dynamic_cast<T*>(each));
        return all;
    }

    void Inject(Object& target, const Extras& extras = {});

    /// Makes the eager services and those with hooks, then calls every `IInitializable`.
    void Start();
    void Tick();

private:
    template <class T>
    static Factory FactoryOf() {
        return [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }

    static std::vector<const Type*> ContractsOf(const Type& type, As form);
    Binding& Add(const Type& type, const std::vector<const Type*>& contracts, Factory factory);
    Object& InstanceOf(Binding& binding);
    /// Whether the container calls into the class without being asked for it.
    static bool HasHooks(const Type& type);
    void MakeDue();
    void InitializeMade();

    std::deque<Binding> _bindings;
    std::unordered_map<const Type*, std::vector<Binding*>> _byContract;
    std::vector<std::shared_ptr<Object>> _owned;
    std::vector<Ref<ITickable>> _tickables;
    bool _started = false;
};
