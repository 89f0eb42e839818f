#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/lifetime/lifetime.h"
#include "framework/units/unit_interfaces.h"

namespace Dunmarrow::UnitFramework {

/// The base of every ability component, whatever its unit's class.
class AbilityBase : public Component {
public:
    virtual const Type& UnitType() const = 0;
};

namespace detail {

/// Engine-object deactivators by id, others by equality; each at most once. What abilities, units and active
/// components share.
class DeactivatorSet {
public:
    /// False for one that is present already.
    bool Add(const Deactivator& deactivator) {
        auto& list = ListFor(deactivator);
        if (std::ranges::find(list, deactivator) != list.end()) return false;
        list.push_back(deactivator);
        return true;
    }
    /// Swap-back; false for one that is absent.
    bool Remove(const Deactivator& deactivator, bool keepOrder = false) {
        auto& list = ListFor(deactivator);
        auto found = std::ranges::find(list, deactivator);
        if (found == list.end()) return false;
        if (keepOrder) {
            list.erase(found);
        } else {
            *found = std::move(list.back());
            list.pop_back();
        }
        return true;
    }
    bool Contains(const Deactivator& deactivator) const {
        const auto& list = deactivator.IsEngineObject() ? engineObjects : others;
        return std::ranges::find(list, deactivator) != list.end();
    }
    int Count() const { return int(engineObjects.size() + others.size()); }
    void AppendTo(std::vector<Deactivator>& list) const {
        list.insert(list.end(), engineObjects.begin(), engineObjects.end());
        list.insert(list.end(), others.begin(), others.end());
    }

    std::vector<Deactivator> engineObjects, others;

private:
    std::vector<Deactivator>& ListFor(const Deactivator& deactivator) {
        return deactivator.IsEngineObject() ? engineObjects : others;
    }
};

}  // namespace detail

/// The base of the abilities of units of class `U`: one piece of a unit's behaviour on a child object of the unit.
/// Its unit runs its construct, initialize and dispose steps; it reports them to the lifetime hub itself. It is active
/// while nothing deactivates it: its unit (while switched off), an enclosing ability, its own object being switched
/// off, or anything the game adds. Subclasses override the hooks; `OnActivated` is where per-frame work starts.
template <class U>
class Ability : public AbilityBase, public virtual IAbility<U> {
public:
    const Type& UnitType() const override { return TypeOf<U>(); }
    U* Unit() const override { return _unit.Get(); }

    bool IsLifetimeConstructed() const override { return _isLifetimeConstructed; }
    bool IsLifetimeInitialized() const override { return _isLifetimeInitialized; }
    int GetInstanceID() const override { return Object::GetInstanceID(); }
    bool IsActive() const override { return _isActive; }
    bool IgnoreUnitDeactivation() const override { return _ignoreUnitDeactivation; }
    /// An editor setting: set it before the unit initializes.
    void SetIgnoreUnitDeactivation(bool ignore) { _ignoreUnitDeactivation = ignore; }

    /// A sibling ability, through the unit; throws when the ability has no unit.
    template <class T>
    T* GetAbility() const {
        if (!_unit) throw NullReferenceException("An ability without a unit cannot look up its siblings.");
        return _unit->template GetAbility<T>();
    }
    /// The component of type `T` on the ability's own object, or null.
    template <class T>
    T* GetComponent() const {
        return Owner().template Get<T>().Get();
    }

    void AddDeactivator(const Deactivator& deactivator) override {
        if (!_deactivators.Add(deactivator)) return;
        if (_isLifetimeInitialized && _hasInnerAbilities) UpdateState();
        DeactivatorsChanged();
    }
    void RemoveDeactivator(const Deactivator& deactivator) override {
        if (!_deactivators.Remove(deactivator)) return;
        if (_isLifetimeInitialized && _hasInnerAbilities) UpdateState();
        DeactivatorsChanged();
    }
    bool HasDeactivator(const Deactivator& deactivator) const { return _deactivators.Contains(deactivator); }
    void GetDeactivators(std::vector<Deactivator>& deactivatorsList) const override {
        _deactivators.AppendTo(deactivatorsList);
    }
    int DeactivatorsCount() const { return _deactivators.Count(); }

    Multicast<IAbilityBase&>& ActivatedEvent() override { return Activated; }
    Multicast<IAbilityBase&>& DeactivatedEvent() override { return Deactivated; }

    Multicast<IAbilityBase&> Activated, Deactivated;
    Multicast<> DeactivatorsChanged;

    // The unit's steps.
    void AbilityConstruct(U& unit) override {
        if (!_unit)
            _unit = &unit;
        else if (_isLifetimeInitialized)
            throw InvalidOperationException(Owner().Name() + ": an initialized ability cannot change its unit.");
        CollectInnerAbilities();
        if (_isLifetimeConstructed) return;
        Log::Guarded([&] { Construct(); });
        _isLifetimeConstructed = true;
        LifetimeManagement::Lifetime::OnConstructed(*this);
    }
    void AbilityInitialize(U& unit) override {
        if (_isLifetimeInitialized) return;
        CheckUnit(unit);
        Initialize();
        _isLifetimeInitialized = true;
        LifetimeManagement::Lifetime::OnInitialized(*this);
        _canUpdateState = true;
        if (Owner().ActiveInHierarchy())
            UpdateState();
        else
            AddDeactivator(Owner());
    }
    void AbilityDispose(U& unit) override {
        if (!_isLifetimeInitialized) return;
        CheckUnit(unit);
        if (_isActive) {
            _isActive = false;
            Deactivated(*this);
        }
        _deactivators.engineObjects.clear();
        _isLifetimeInitialized = false;
        LifetimeManagement::Lifetime::OnDisposed(*this);
        Dispose();
        _canUpdateState = false;
    }
    void ClearUnit() override {
        _unit = nullptr;
        _isLifetimeInitialized = false;
    }

    void OnEnable() final {
        if (_isLifetimeInitialized) RemoveDeactivator(Owner());
    }
    void OnDisable() final {
        if (_isLifetimeInitialized) AddDeactivator(Owner());
    }
    void OnDestroy() final {
        if (_isLifetimeInitialized) {
            _isLifetimeInitialized = false;
            LifetimeManagement::Lifetime::OnDisposed(*this);
            Dispose();
        }
        Destroy();
        LifetimeManagement::Lifetime::OnDestroyed(*this);
    }

protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Destroy() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    void CheckUnit(U& unit) const {
        if (_unit.Get() != &unit)
            throw InvalidOperationException(Owner().Name() + ": the step was asked by a unit that is not its own.");
    }

    void CollectInnerAbilities() {
        _innerAbilities.clear();
        for (Ref<IAbility<U>>& each : Owner().template GetAllInChildren<IAbility<U>>(Inactive::Skip))
            if (&dynamic_cast<Component&>(*each).Owner() != &Owner()) _innerAbilities.push_back(std::move(each));
        _hasInnerAbilities = true;
    }

    void UpdateState() {
        if (!_canUpdateState) return;
        if (!_hasInnerAbilities) {
            Log::Error("Ability is not initialized completely: {}", Owner().Name());
            return;
        }
        const bool wasActive = _isActive;
        _isActive = _deactivators.Count() == 0;
        // The enclosing ability hands its own object down, which is neither the unit nor any inner ability.
        for (std::size_t i = 0; i < _innerAbilities.size(); i++)
            if (Ref<IAbility<U>> inner = _innerAbilities[i]) {
                if (_isActive)
                    inner->RemoveDeactivator(Owner());
                else
                    inner->AddDeactivator(Owner());
            }
        if (_isActive == wasActive && !_firstUpdateState) return;
        _firstUpdateState = false;
        if (_isActive) {
            OnActivated();
            Activated(*this);
        } else {
            OnDeactivated();
            Deactivated(*this);
        }
    }

    Ref<U> _unit;
    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
    bool _isActive = false;
    bool _ignoreUnitDeactivation = false;
    bool _canUpdateState = false;
    bool _firstUpdateState = true;
    bool _hasInnerAbilities = false;
    detail::DeactivatorSet _deactivators;
    std::vector<Ref<IAbility<U>>> _innerAbilities;
};

}  // namespace Dunmarrow::UnitFramework
