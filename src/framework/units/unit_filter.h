#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/events/disposable.h"
#include "common/events/disposable_action.h"
#include "common/utility/ordered_set.h"
#include "common/utility/type_cache.h"
#include "framework/lifetime/lifetime.h"
#include "framework/units/unit.h"

namespace Velmora::UnitFilter {

template <class TUnit = void>
class UnitFilter;

/// A filter definition under construction: `UnitFilter<>::NewFilter<GameUnit>().With<PathFollowerAbility>()
/// .Build(&_disposables)`. Each call changes the context it is called on and returns it.
template <class TUnit>
struct UnitFilterCreateContext {
    std::vector<const Type*> Includes;
    std::vector<const Type*> Excludes;
    std::function<bool(TUnit&)> AdditionalRule;

    /// Adds to the ability classes a unit must have: two calls require both.
    UnitFilterCreateContext& With(std::initializer_list<const Type*> abilities) {
        Includes.insert(Includes.end(), abilities.begin(), abilities.end());
        return *this;
    }
    template <class... Abilities>
        requires(sizeof...(Abilities) >= 1 && sizeof...(Abilities) <= 5)
    UnitFilterCreateContext& With() {
        return With({&Utility::TypeCache<Abilities>::Value()...});
    }
    /// Replaces the ability classes a unit must not have.
    UnitFilterCreateContext& Without(std::initializer_list<const Type*> abilities) {
        Excludes.assign(abilities.begin(), abilities.end());
        return *this;
    }
    template <class... Abilities>
        requires(sizeof...(Abilities) >= 1 && sizeof...(Abilities) <= 5)
    UnitFilterCreateContext& Without() {
        return Without({&Utility::TypeCache<Abilities>::Value()...});
    }
    /// Replaces the extra test a unit must pass.
    UnitFilterCreateContext& WithAdditionalRule(std::function<bool(TUnit&)> additionalRule) {
        AdditionalRule = std::move(additionalRule);
        return *this;
    }

    /// A new live filter; given a group, the filter is disposed with it.
    std::shared_ptr<UnitFilter<TUnit>> Build(IGroupedDisposable* disposable) const {
        auto filter = std::make_shared<UnitFilter<TUnit>>(Includes, Excludes, AdditionalRule);
        if (disposable) disposable->Add(filter);
        return filter;
    }
};

template <>
class UnitFilter<void> {
public:
    template <class TUnit>
    static UnitFilterCreateContext<TUnit> NewFilter() {
        return {};
    }
};

/// The live set of the units of class `TUnit` that carry every included ability class, none of the excluded ones,
/// and pass the rule. It follows the hub's lifetime events until it is disposed, and announces each unit that enters
/// or leaves. Units enter once they are constructed (those there at the build) or as they and their abilities
/// initialize, and leave when they are disposed. What a unit carries is read from its lookup cache (`HasAbility`): a
/// base class of its abilities counts only once something has looked it up.
template <class TUnit>
class UnitFilter final : public IDisposable {
public:
    UnitFilter(std::vector<const Type*> include, std::vector<const Type*> exclude,
               std::function<bool(TUnit&)> additionalRule)
        : _include(std::move(include)), _exclude(std::move(exclude)), _additionalRule(std::move(additionalRule)) {
        using Dunmarrow::LifetimeManagement::Lifetime;
        try {
            Lifetime::AddInitializedCallback<TUnit>(UnitInitialized());
            Lifetime::AddDisposedCallback<TUnit>(UnitDisposed());
            for (const auto* types : {&_include, &_exclude})
                for (const Type* type : *types) {
                    Lifetime::AddInitializedCallback(*type, AbilityChanged());
                    Lifetime::AddDisposedCallback(*type, AbilityChanged());
                }
        } catch (...) {
            // A class the hub does not know: take back what was registered before it, so that nothing is left
            // pointing at a filter that was never made.
            Dispose();
            throw;
        }
        // After quit the hub has no list: nothing to take in.
        for (TUnit* unit : Lifetime::GetList<TUnit>().ToList()) Manage(*unit);
    }
    UnitFilter(const UnitFilter&) = delete;
    /// A filter nobody holds any more stops listening too.
    ~UnitFilter() override { Dispose(); }

    /// Stops all updates; the filter keeps what it holds.
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        using Dunmarrow::LifetimeManagement::Lifetime;
        Lifetime::RemoveInitializedCallback<TUnit>(UnitInitialized());
        Lifetime::RemoveDisposedCallback<TUnit>(UnitDisposed());
        for (const auto* types : {&_include, &_exclude}) {
            for (const Type* type : *types) {
                try {
                    Lifetime::RemoveInitializedCallback(*type, AbilityChanged());
                    Lifetime::RemoveDisposedCallback(*type, AbilityChanged());
                } catch (const KeyNotFoundException&) {
                    // Never registered: the build failed at this class.
                }
            }
        }
    }

    int Count() const { return int(_units.size()); }
    /// The first unit that entered and is still there, or null.
    TUnit* First() const { return _units.empty() ? nullptr : _units.front(); }
    auto begin() const { return _units.begin(); }
    auto end() const { return _units.end(); }

    DisposableActions::DisposableAction<>& ChangedAction() { return _changedAction; }
    DisposableActions::DisposableAction<TUnit*>& AddedAction() { return _addedAction; }
    DisposableActions::DisposableAction<TUnit*>& RemovedAction() { return _removedAction; }

private:
    Dunmarrow::Delegate<TUnit&> UnitInitialized() { return {*this, &UnitFilter::Manage}; }
    Dunmarrow::Delegate<TUnit&> UnitDisposed() { return {*this, &UnitFilter::Leave}; }
    Dunmarrow::Delegate<Dunmarrow::LifetimeManagement::ILifetime&> AbilityChanged() {
        return {*this, &UnitFilter::OnAbilityChanged};
    }

    bool Matches(TUnit& unit) const {
        for (const Type* type : _exclude)
            if (unit.HasAbility(*type)) return false;
        for (const Type* type : _include)
            if (!unit.HasAbility(*type)) return false;
        return !_additionalRule || _additionalRule(unit);
    }

    void Manage(TUnit& unit) {
        if (!Matches(unit)) {
            Leave(unit);
            return;
        }
        if (!_units.insert(&unit)) return;
        _changedAction.Invoke();
        _addedAction.Invoke(&unit);
    }

    void Leave(TUnit& unit) {
        if (!_units.erase(&unit)) return;
        _changedAction.Invoke();
        _removedAction.Invoke(&unit);
    }

    void OnAbilityChanged(Dunmarrow::LifetimeManagement::ILifetime& instance) {
        if (auto* ability = dynamic_cast<Dunmarrow::UnitFramework::IAbility<TUnit>*>(&instance))
            if (TUnit* unit = ability->Unit()) Manage(*unit);
    }

    DisposableActions::DisposableAction<> _changedAction;
    DisposableActions::DisposableAction<TUnit*> _addedAction, _removedAction;
    std::vector<const Type*> _include, _exclude;
    std::function<bool(TUnit&)> _additionalRule;
    OrderedSet<TUnit*> _units;
    bool _disposed = false;
};

}  // namespace Velmora::UnitFilter
