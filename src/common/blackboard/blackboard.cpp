/*
 * Stores shared variables by key and recycles whole blackboards through one static pool. `Clear`
 * and `RemoveVariable` only drop references, while `Dispose` also disposes the variables.
 */
#include "common/blackboard/blackboard.h"

namespace Velmora::Blackboard {

Utility::Pooling::Pool<std::shared_ptr<Blackboard>>& Blackboard::Pool() {
    static Utility::Pooling::Pool<std::shared_ptr<Blackboard>> pool([] { return std::make_shared<Blackboard>(); });
    return pool;
}

std::shared_ptr<IVariable> Blackboard::GetVariable(const std::string& key) const {
    auto found = _variables.find(key);
    return found == _variables.end() ? nullptr : found->second;
}

bool Blackboard::TryGetVariable(const std::string& key, std::shared_ptr<IVariable>& variable) const {
    variable = GetVariable(key);
    // Tests the key, not the pointer: a key stored with a null variable gives true and a null
    // `variable`.
    return HasVariable(key);
}

void Blackboard::SetVariable(const std::string& key, std::shared_ptr<IVariable> variable) {
    _variables[key] = std::move(variable);
}

void Blackboard::RemoveVariable(const std::string& key) {
    _variables.erase(key);
}

void Blackboard::Clear() {
    _variables.clear();
}

void Blackboard::Dispose() {
    for (const auto& [key, variable] : _variables)
        if (variable) variable->Dispose();
    // A blackboard rented again must not hand out variables that went back to their pools.
    _variables.clear();
    // The lock is null when no `shared_ptr` owns this blackboard, such as one on the stack, which
    // then stays out of the pool.
    if (std::shared_ptr<Blackboard> self = weak_from_this().lock()) Pool().Release(self);
}

}  // namespace Velmora::Blackboard
