#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/units/ability.h"

namespace Dunmarrow::UnitFramework {

/// The base of every unit, whatever its class.
class UnitBase : public LifetimeManagement::LifetimeBehaviour {};

/// One entity of the game (a car) whose behaviour is split into abilities on its child objects. It gathers them when
/// it is constructed, runs their steps together with its own (their reports come before its own), finds them by type
/// through its caches, and is switched off by deactivators, which it hands down to them. `U` is the unit class itself.
///
/// Lookups by type parameter accept subclasses and interfaces; a type found or not found is remembered, and
/// `HasAbility` reads only what is remembered.
template <class U>
class Unit : public UnitBase, public virtual IUnit<U> {
public:
    using AbilityPtr = IAbility<U>*;

    // Lookups
    /// The first ability that is a `T`, or null.
    template <class T>
    T* GetAbility() {
        T* found = nullptr;
        TryGetAbility(found);
        return found;
    }
    template <class T>
    bool TryGetAbility(T*& ability) {
        ability = nullptr;
        const Type& key = TypeOf<T>();
        if (auto cached = _abilitiesDictionary.find(&key); cached != _abilitiesDictionary.end() && cached->second) {
            ability = dynamic_cast<T*>(cached->second.Get());
            return ability != nullptr;
        }
        if (IsKnownMissing(key)) return false;
        for (const Ref<IAbility<U>>& each : _abilities)
            if (T* match = dynamic_cast<T*>(each.Get())) {
                _abilitiesDictionary[&key] = each;
                ability = match;
                return true;
            }
        _nullAbilitiesList.push_back(&key);
        return false;
    }
    /// The ability whose exact class is `type`, or null.
    IAbility<U>* GetAbility(const Type& type) {
        IAbility<U>* found = nullptr;
        TryGetAbility(type, found);
        return found;
    }
    bool TryGetAbility(const Type& type, IAbility<U>*& ability) {
        ability = nullptr;
        if (auto cached = _abilitiesDictionary.find(&type); cached != _abilitiesDictionary.end() && cached->second) {
            ability = cached->second.Get();
            return true;
        }
        if (IsKnownMissing(type)) return false;
        for (const Ref<IAbility<U>>& each : _abilities)
            if (each && &Type::Of(typeid(*each)) == &type) {
                _abilitiesDictionary[&type] = each;
                ability = each.Get();
                return true;
            }
        _nullAbilitiesList.push_back(&type);
        return false;
    }
    IAbilityBase* GetBaseAbility(const Type& type) override { return GetAbility(type); }
    bool HasAbility(const Type& type) const { return _abilitiesDictionary.contains(&type); }
    template <class T>
    bool HasAbility() const {
        return HasAbility(TypeOf<T>());
    }
    /// Every ability that is a `T`, in order; not cached.
    template <class T>
    std::vector<T*> GetAbilities() const {
        std::vector<T*> all;
        for (const Ref<IAbility<U>>& each : _abilities)
            if (T* match = dynamic_cast<T*>(each.Get())) all.push_back(match);
        return all;
    }
    /// In gathering order, then additions.
    std::vector<IAbility<U>*> Abilities() const {
        std::vector<IAbility<U>*> all;
        for (const Ref<IAbility<U>>& each : _abilities)
            if (each) all.push_back(each.Get());
        return all;
    }

    // Abilities at run time
    /// A new `T` on a new child object named after the class; `createCallback` runs before it is entered.
    template <class T>
    T& AddAbility(std::function<void(T&)> createCallback = {}) {
        if (T* present = CachedAs<T>(TypeOf<T>())) return *present;
        SceneObject& object = Owner().AddChild(std::string(TypeOf<T>().ShortName()));
        T& ability = object.Add<T>();
        AddCreated(ability, TypeOf<T>(), [&] {
            if (createCallback) createCallback(ability);
        });
        return ability;
    }
    /// The same for a class given at run time, which must be in the type registry; throws `ArgumentException` for
    /// one that is not an ability of this unit class.
    IAbility<U>& AddAbility(const Type& type, const std::function<void(IAbilityBase&)>& createCallback = {}) {
        if (IAbility<U>* present = CachedAs<IAbility<U>>(type)) return *present;
        std::unique_ptr<Object> made = type.Create();
        auto* component = dynamic_cast<Component*>(made.get());
        auto* ability = dynamic_cast<IAbility<U>*>(made.get());
        if (!component || !ability)
            throw ArgumentException(type.Name() + " is not an ability of " + TypeOf<U>().Name() + ".");
        SceneObject& object = Owner().AddChild(std::string(type.ShortName()));
        object.Add(std::unique_ptr<Component>(dynamic_cast<Component*>(made.release())));
        AddCreated(*ability, type, [&] {
            if (createCallback) createCallback(*ability);
        });
        return *ability;
    }
    /// A copy of a template that carries a `T`, placed at the unit; it goes when the unit is disposed or the ability
    /// removed. The cache type is the exact class of the copy's ability.
    template <class T>
    T& AddAbility(const Template& abilityTemplate) {
        const Type& key = TypeOf<T>();
        if (T* present = CachedAs<T>(key)) return *present;
        return AddCopy<T>(abilityTemplate);
    }
    /// Another copy, made even when the class is present.
    template <class T>
    T& AddExistedAbility(const Template& abilityTemplate) {
        return AddCopy<T>(abilityTemplate);
    }
    /// A copy of a template object with its own local placement, initialized whatever the unit's state; it stays when
    /// the unit is disposed or the ability removed.
    template <class T>
    T& AddAbilityObject(const Template& abilityTemplate) {
        if (T* present = CachedAs<T>(TypeOf<T>())) return *present;
        SceneObject& copy = Instantiate(abilityTemplate, SpawnOptions{.parent = Owner()});
        T& ability = *copy.GetInChildren<T>(Inactive::Include);
        Enter(ability, TypeOf<T>(), true);
        ability.AbilityConstruct(Self());
        ability.AbilityInitialize(Self());
        NotifyAdded(ability);
        return ability;
    }
    /// Makes an existing component an ability of this unit; one already there is ignored.
    template <class T>
    void RegisterAbility(T& ability) {
        if (Contains(ability)) return;
        _abilities.emplace_back(static_cast<IAbility<U>&>(ability));
        if (IsLifetimeConstructed()) EnterCache(ability, TypeOf<T>());
        Step(ability);
        NotifyAdded(ability);
    }
    /// Removes the ability cached under `T`.
    template <class T>
    void RemoveAbility() {
        if (auto cached = _abilitiesDictionary.find(&TypeOf<T>());
            cached != _abilitiesDictionary.end() && cached->second)
            Remove(*cached->second, TypeOf<T>());
    }
    /// Removes the given ability, if its exact class is cached.
    template <class T>
    void RemoveAbility(T& ability) {
        if (_abilitiesDictionary.contains(&Type::Of(typeid(ability)))) Remove(ability, TypeOf<T>());
    }

    /// Called with every later addition of an ability of exact class `A`; with `invokeImmediateIfAbilityExists`, at
    /// once too for those there are. The newest listener is called first.
    template <class A>
    void AddAbilityAddedListener(Delegate<U&, A&> callback, bool invokeImmediateIfAbilityExists) {
        if (invokeImmediateIfAbilityExists)
            for (A* each : GetAbilities<A>()) callback(Self(), *each);
        _abilityAddedListeners[&TypeOf<A>()].AddFirst(Listening(callback));
    }
    template <class A>
    void RemoveAbilityAddedListener(const Delegate<U&, A&>& callback) {
        if (auto found = _abilityAddedListeners.find(&TypeOf<A>()); found != _abilityAddedListeners.end())
            found->second.Remove(Listening(callback));
    }

    // Deactivators and state
    void AddDeactivator(const Deactivator& deactivator) override {
        if (!_deactivators.Add(deactivator)) return;
        if (IsLifetimeInitialized()) UpdateState();
        DeactivatorsChanged();
    }
    void RemoveDeactivator(const Deactivator& deactivator) override {
        if (!_deactivators.Remove(deactivator)) return;
        if (IsLifetimeInitialized()) UpdateState();
        DeactivatorsChanged();
    }
    /// The engine-object deactivators, then the others.
    std::vector<Deactivator> GetDeactivators() const {
        std::vector<Deactivator> all;
        _deactivators.AppendTo(all);
        return all;
    }
    int DeactivatorsCount() const { return _deactivators.Count(); }
    bool IsActive() const override { return _isActive; }

    Multicast<IUnitBase&>& ActivatedEvent() override { return Activated; }
    Multicast<IUnitBase&>& DeactivatedEvent() override { return Deactivated; }

    Multicast<U&> OnInitialized;
    Multicast<IAbility<U>&> AbilityAdded, AbilityRemoved;
    Multicast<IUnitBase&> Activated, Deactivated;
    Multicast<> DeactivatorsChanged;

protected:
    void Construct() override {
        if (IsLifetimeConstructed()) {
            Log::Write(LogLevel::Exception, Owner().Name() + " is constructed already.");
            return;
        }
        GatherAbilities(Owner());
        for (const Ref<IAbility<U>>& each : _abilities)
            _abilitiesDictionary.try_emplace(&Type::Of(typeid(*each)), each);
        for (std::size_t i = 0; i < _abilities.size(); i++)
            if (Ref<IAbility<U>> each = _abilities[i]) each->AbilityConstruct(Self());
    }
    void Initialize() override {
        if (IsLifetimeInitialized()) {
            Log::Write(LogLevel::Exception, Owner().Name() + " is initialized already.");
            return;
        }
        OnInitialized(Self());
        for (std::size_t i = 0; i < _abilities.size(); i++)
            if (Ref<IAbility<U>> each = _abilities[i]) each->AbilityInitialize(Self());
        _canUpdateState = true;
        if (Owner().ActiveInHierarchy()) UpdateState();
    }
    void Dispose() override {
        if (!IsLifetimeConstructed()) {
            Log::Write(LogLevel::Exception, Owner().Name() + " is disposed without being constructed.");
            return;
        }
        for (std::size_t i = 0; i < _abilities.size(); i++)
            if (Ref<IAbility<U>> each = _abilities[i]) each->AbilityDispose(Self());
        for (const Ref<Component>& copy : std::exchange(_addedPoolAbilities, {})) {
            if (!copy) continue;
            auto& ability = dynamic_cast<IAbility<U>&>(*copy);
            ability.ClearUnit();
            Forget(ability);
            copy->Owner().Remove(*copy);
        }
        for (const Ref<Component>& made : std::exchange(_addedNewObjectAbilities, {}))
            if (made) {
                Forget(dynamic_cast<IAbility<U>&>(*made));
                made->Owner().Destroy();
            }
    }

    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    U& Self() { return dynamic_cast<U&>(*this); }

    template <class A>
    static Delegate<U&, IAbility<U>&> Listening(const Delegate<U&, A&>& callback) {
        return Delegate<U&, IAbility<U>&>::Adapt(callback,
                                                 [](const Delegate<U&, A&>& inner, U& unit, IAbility<U>& ability) {
                                                     inner(unit, dynamic_cast<A&>(ability));
                                                 });
    }

    bool IsKnownMissing(const Type& type) const {
        return std::ranges::find(_nullAbilitiesList, &type) != _nullAbilitiesList.end();
    }
    bool Contains(const IAbility<U>& ability) const {
        return std::ranges::any_of(_abilities, [&](const Ref<IAbility<U>>& each) { return each.Get() == &ability; });
    }
    template <class T>
    T* CachedAs(const Type& type) const {
        auto cached = _abilitiesDictionary.find(&type);
        return cached == _abilitiesDictionary.end() ? nullptr : dynamic_cast<T*>(cached->second.Get());
    }

    /// Gathers the enabled abilities on the objects below `object`, leaving out the subtrees of other units.
    void GatherAbilities(const SceneObject& object) {
        for (SceneObject* child : object.Children()) {
            if (child->Get<IUnitBase>()) continue;
            for (const auto& component : child->Components())
                if (auto* ability = dynamic_cast<Ability<U>*>(component.get()); ability && component->IsEnabled())
                    _abilities.emplace_back(static_cast<IAbility<U>&>(*ability));
            GatherAbilities(*child);
        }
    }

    void EnterCache(IAbility<U>& ability, const Type& type) {
        _abilitiesDictionary.try_emplace(&type, Ref<IAbility<U>>(ability));
        std::erase(_nullAbilitiesList, &type);
    }
    /// Steps (c) to (f) of an addition: listed, cached, and brought to the unit's state.
    void Enter(IAbility<U>& ability, const Type& type, bool alwaysCache) {
        _abilities.emplace_back(ability);
        if (alwaysCache || IsLifetimeConstructed()) EnterCache(ability, type);
    }
    void Step(IAbility<U>& ability) {
        if (IsLifetimeConstructed()) ability.AbilityConstruct(Self());
        if (IsLifetimeInitialized()) ability.AbilityInitialize(Self());
    }
    template <class A, class Created>
    void AddCreated(A& ability, const Type& type, Created created) {
        _abilities.emplace_back(static_cast<IAbility<U>&>(ability));
        created();
        if (IsLifetimeConstructed()) EnterCache(ability, type);
        Step(ability);
        _addedNewObjectAbilities.emplace_back(dynamic_cast<Component&>(ability));
        NotifyAdded(ability);
    }
    template <class T>
    T& AddCopy(const Template& abilityTemplate) {
        SceneObject& copy = Instantiate(
            abilityTemplate,
            SpawnOptions{.parent = Owner(), .position = Owner().Position(), .rotation = Owner().Rotation()});
        T& ability = *copy.GetInChildren<T>(Inactive::Include);
        Enter(ability, Type::Of(typeid(ability)), true);
        Step(ability);
        _addedPoolAbilities.emplace_back(dynamic_cast<Component&>(ability));
        NotifyAdded(ability);
        return ability;
    }
    void NotifyAdded(IAbility<U>& ability) {
        if (auto found = _abilityAddedListeners.find(&Type::Of(typeid(ability))); found != _abilityAddedListeners.end())
            found->second(Self(), ability);
        AbilityAdded(ability);
    }

    /// Drops the ability from the list and from every cache entry that leads to it.
    void Forget(IAbility<U>& ability) {
        auto found =
            std::ranges::find_if(_abilities, [&](const Ref<IAbility<U>>& each) { return each.Get() == &ability; });
        if (found != _abilities.end()) {
            *found = std::move(_abilities.back());
            _abilities.pop_back();
        }
        std::erase_if(_abilitiesDictionary, [&](const auto& entry) { return entry.second.Get() == &ability; });
    }

    void Remove(IAbility<U>& ability, const Type& type) {
        Ref<IAbility<U>> kept(ability);
        std::erase_if(_abilitiesDictionary, [&](const auto& entry) { return entry.second.Get() == &ability; });
        if (ability.IsLifetimeInitialized()) ability.AbilityDispose(Self());
        Forget(ability);
        if (!IsKnownMissing(type)) _nullAbilitiesList.push_back(&type);
        const auto Take = [&](std::vector<Ref<Component>>& list) {
            auto at = std::ranges::find_if(
                list, [&](const Ref<Component>& each) { return dynamic_cast<IAbility<U>*>(each.Get()) == &ability; });
            if (at == list.end()) return false;
            *at = std::move(list.back());
            list.pop_back();
            return true;
        };
        auto& component = dynamic_cast<Component&>(ability);
        if (Take(_addedPoolAbilities)) {
            ability.ClearUnit();
            component.Owner().Destroy();
        } else if (Take(_addedNewObjectAbilities)) {
            component.Owner().Destroy();
        }
        if (kept) AbilityRemoved(ability);
    }

    void UpdateState() {
        if (!_canUpdateState) return;
        const bool wasActive = _isActive;
        _isActive = _deactivators.Count() == 0;
        for (std::size_t i = 0; i < _abilities.size(); i++) {
            Ref<IAbility<U>> each = _abilities[i];
            if (!each || each->IgnoreUnitDeactivation()) continue;
            if (_isActive)
                each->RemoveDeactivator(*this);
            else
                each->AddDeactivator(*this);
        }
        if (_isActive == wasActive) return;
        if (_isActive) {
            OnActivated();
            Activated(*this);
        } else {
            OnDeactivated();
            Deactivated(*this);
        }
    }

    std::vector<Ref<IAbility<U>>> _abilities;
    std::vector<Ref<Component>> _addedPoolAbilities, _addedNewObjectAbilities;
    std::map<const Type*, Ref<IAbility<U>>> _abilitiesDictionary;
    std::vector<const Type*> _nullAbilitiesList;
    std::map<const Type*, Multicast<U&, IAbility<U>&>> _abilityAddedListeners;
    detail::DeactivatorSet _deactivators;
    bool _canUpdateState = false;
    bool _isActive = false;
};

}  // namespace Dunmarrow::UnitFramework
