#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/per_engine.h"
#include "framework/units/activator_component.h"

namespace Dunmarrow::UnitFramework {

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

    /// A new system on an object of its own, named after the class, that survives scene loads.
    static Self& Make() {
        SceneObject& object = Scenes::NewObject(std::string(TypeOf<Self>().ShortName()));
        object.KeepAcrossScenes();
        return object.template Add<Self>();
    }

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
