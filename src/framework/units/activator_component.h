#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/lifetime/lifetime.h"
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

}  // namespace Dunmarrow::UnitFramework
