#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/blackboard/variable.h"

namespace Velmora::Blackboard {

/// Named, typed variables that several pieces of logic share: a caller fills it and hands it to what reads it, such as
/// condition checks. Keys are exact. The typed operations on a key whose variable holds another type throw
/// `InvalidCastException`.
class Blackboard final : public IDisposable, public std::enable_shared_from_this<Blackboard> {
public:
    using VariableMap = std::map<std::string, std::shared_ptr<IVariable>>;

    /// An empty blackboard from the pool; `Dispose` gives it back.
    static std::shared_ptr<Blackboard> Rent() { return Pool().Get(); }
    static Utility::Pooling::Pool<std::shared_ptr<Blackboard>>& Pool();

    const VariableMap& Variables() const { return _variables; }
    bool HasVariable(const std::string& key) const { return _variables.contains(key); }
    /// Null when the key is missing.
    std::shared_ptr<IVariable> GetVariable(const std::string& key) const;
    bool TryGetVariable(const std::string& key, std::shared_ptr<IVariable>& variable) const;

    /// Null when the key is missing: nothing is added.
    template <class TValue>
    std::shared_ptr<Variable<TValue>> GetVariable(const std::string& key) const {
        return Typed<TValue>(GetVariable(key));
    }
    template <class TValue>
    bool TryGetVariable(const std::string& key, std::shared_ptr<Variable<TValue>>& parameter) const {
        parameter = GetVariable<TValue>(key);
        return HasVariable(key);
    }
    /// A missing key gets a new variable with the default value, not one from the pool.
    template <class TValue>
    std::shared_ptr<Variable<TValue>> GetOrCreateVariable(const std::string& key) {
        auto [entry, added] = _variables.try_emplace(key);
        if (added) entry->second = std::make_shared<Variable<TValue>>();
        return Typed<TValue>(entry->second);
    }
    template <class TValue>
    std::shared_ptr<Variable<TValue>> GetOrCreateVariable(const VariableDefinition<TValue>& definition) {
        return GetOrCreateVariable<TValue>(definition.Key);
    }
    /// With a definition a missing variable is made, as with `GetOrCreateVariable`.
    template <class TValue>
    std::shared_ptr<Variable<TValue>> GetVariable(const VariableDefinition<TValue>& definition) {
        return GetOrCreateVariable<TValue>(definition.Key);
    }

    /// Reading a missing key makes its variable and gives the default value.
    template <class TValue>
    TValue GetValue(const std::string& key) {
        return GetOrCreateVariable<TValue>(key)->Value();
    }
    template <class TValue>
    TValue GetValue(const VariableDefinition<TValue>& definition) {
        return GetValue<TValue>(definition.Key);
    }
    template <class TValue>
    void SetValue(const std::string& key, TValue value) {
        GetOrCreateVariable<TValue>(key)->SetValue(std::move(value));
    }
    template <class TValue>
    void SetValue(const VariableDefinition<TValue>& definition, std::type_identity_t<TValue> value) {
        SetValue<TValue>(definition.Key, std::move(value));
    }

    /// Replaces what is under the key; the variable replaced is not disposed.
    void SetVariable(const std::string& key, std::shared_ptr<IVariable> variable);
    void RemoveVariable(const std::string& key);
    void Clear();

    /// Disposes every variable (each to the pool of its type, if it came from one), empties the blackboard and gives
    /// it back to its pool, if it came from there.
    void Dispose() override;

private:
    template <class TValue>
    static std::shared_ptr<Variable<TValue>> Typed(const std::shared_ptr<IVariable>& variable) {
        if (!variable) return nullptr;
        auto typed = std::dynamic_pointer_cast<Variable<TValue>>(variable);
        if (!typed)
            throw InvalidCastException("The variable holds a " + variable->ValueType().Name() + ", not a " +
                                       Utility::TypeCache<TValue>::Value().Name() + ".");
        return typed;
    }

    VariableMap _variables;
};

}  // namespace Velmora::Blackboard
