#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/lifetime/lifetime.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/per_engine.h"
#include "framework/units/ability.h"
#include "framework/units/active_interfaces.h"

namespace Dunmarrow::UnitFramework {

/// The activators of one unit or ability `X`, on its object. While it holds none it is itself a deactivator of `X`, so
/// `X` is switched off exactly while nothing activates it. When `X` is disposed the engine-object activators go and
/// the deactivator is taken back; at `X`'s next initialization it switches `X` off again unless other activators
/// survived.
template <class X, class Self>
class ActivatorComponent : public Component, public LifetimeManagement::ILifetimeObserver<X> {
public:
    /// The unit or ability this component holds the activators of.
    X* Bound() const { return _bound.Get(); }
    /// Observes `x` (and stops observing the one before): an initialized `x` is brought in line at once.
    void Bind(X* x) {
        if (x == _bound.Get()) return;
        if (_bound) LifetimeManagement::Lifetime::RemoveObserver<X>(_bound.Get(), *this, true);
        _bound = x;
        if (!x) return;
        LifetimeManagement::Lifetime::AddObserver<X>(*x, *this, true);
        if (x->IsLifetimeInitialized()) UpdateState();
    }

    void AddActivator(const Deactivator& activator) {
        if (!_activators.Add(activator)) return;
        UpdateState();
        ActivatorAdded(Me(), activator);
    }
    /// False when it was not there.
    bool RemoveActivator(const Deactivator& activator) {
        if (!_activators.Remove(activator, true)) return false;
        UpdateState();
        ActivatorRemoved(Me(), activator);
        return true;
    }
    int ActivatorsCount() const { return _activators.Count(); }

    Multicast<Self&, const Deactivator&> ActivatorAdded, ActivatorRemoved;

    void OnInitialized(X&) override { UpdateState(); }
    void OnDisposed(X&) override {
        _activators.engineObjects.clear();
        if (_bound) _bound->RemoveDeactivator(*this);
    }

protected:
    void UpdateState() {
        if (!_bound) return;
        if (ActivatorsCount() > 0)
            _bound->RemoveDeactivator(*this);
        else
            _bound->AddDeactivator(*this);
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    Ref<X> _bound;
    detail::DeactivatorSet _activators;
};

/// Keeps one activator component for each unit or ability `X` that it is told of, and makes the static calls that
/// add and remove activators. `Self` is the system class, `Holder` the component class.
template <class X, class Holder, class Self>
class ActiveSystem : public LifetimeManagement::LifetimeBehaviour, public LifetimeManagement::ILifetimePerceiver<X> {
public:
    /// The running system, made on demand; null while not running.
    static Self* Instance() {
        if (!Engine::Exists() || !State().isRunning) return nullptr;
        if (!State().instance) Self::CreateInstance();
        return State().instance.Get();
    }

    static void AddActivator(X& x, const Deactivator& activator) {
        Self* system = Instance();
        if (!system) return;
        if (Holder* component = system->ComponentOf(x)) component->AddActivator(activator);
    }
    /// What a system that is not running answers is the system's own choice.
    static bool RemoveActivator(X& x, const Deactivator& activator) {
        Self* system = Instance();
        if (!system) return Self::RemovedWhileStopped;
        Holder* component = system->ComponentOf(x);
        return component && component->RemoveActivator(activator);
    }
    /// Forgets `x`'s component; its component calls this when it is destroyed.
    static void Remove(X& x) {
        if (Engine::Exists() && State().instance) State().instance->_activeComponents.erase(x.GetInstanceID());
    }

protected:
    struct SystemState {
        Ref<Self> instance;
        bool isRunning = false;
    };
    static SystemState& State() { return PerEngine<SystemState>(); }

    /// `x`'s component, found on its object or added there; null, with an error, for an `x` that is not a component.
    Holder* ComponentOf(X& x) {
        const int id = x.GetInstanceID();
        if (auto found = _activeComponents.find(id); found != _activeComponents.end() && found->second)
            return found->second.Get();
        auto* component = dynamic_cast<Component*>(&x);
        if (!component) {
            Log::Error("Only a component can be activated: {}", DottedTypeName(typeid(x)));
            return nullptr;
        }
        Holder* taken = nullptr;
        for (const Ref<Holder>& each : component->Owner().template GetAll<Holder>()) {
            if (each->Bound() == &x) {
                taken = each.Get();
                break;
            }
            if (!each->Bound()) {
                taken = each.Get();
                taken->Bind(&x);
                break;
            }
        }
        if (!taken) {
            taken = &component->Owner().template Add<Holder>();
            taken->Bind(&x);
        }
        _activeComponents[id] = Ref<Holder>(taken);
        return taken;
    }

private:
    std::unordered_map<int, Ref<Holder>> _activeComponents;
};

}  // namespace Dunmarrow::UnitFramework
