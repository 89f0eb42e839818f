#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "common/events/disposable.h"
#include "common/events/disposable_action.h"
#include "common/utility/pool.h"
#include "common/utility/type_cache.h"
#include "engine/core/exceptions.h"

namespace Velmora::Blackboard {

/// A named value of a blackboard, of one type.
class IVariable : public IDisposable {
public:
    virtual const Type& ValueType() const = 0;
    virtual std::any GetValue() const = 0;
    /// A value of another type is an `InvalidCastException`.
    virtual void SetValue(const std::any& value) = 0;
    /// A new variable with the same value and no listeners.
    virtual std::shared_ptr<IVariable> Clone() const = 0;
};

/// A typed value that announces every change, also to the same value. Variables can be rented from a pool of their
/// type and go back by being disposed; one made otherwise stays out of the pool.
template <class TValue>
class Variable final : public IVariable, public std::enable_shared_from_this<Variable<TValue>> {
public:
    struct ChangedInfo {
        TValue PreviousValue;
        TValue CurrentValue;
    };

    Variable() = default;
    /// Stores the value without announcing it.
    explicit Variable(TValue value) : _value(std::move(value)) {}

    DisposableActions::DisposableAction<ChangedInfo>& OnValueChanged() { return *_onValueChanged; }
    const TValue& Value() const { return _value; }
    operator const TValue&() const { return _value; }
    /// A missing variable reads as the default value.
    static TValue ValueOf(const std::shared_ptr<Variable>& variable) { return variable ? variable->_value : TValue{}; }

    /// A variable from the pool, set to `value`; its listeners, if any, hear it.
    static std::shared_ptr<Variable> Rent(TValue value) {
        std::shared_ptr<Variable> variable = Pool().Get();
        variable->SetValue(std::move(value));
        return variable;
    }
    static Utility::Pooling::Pool<std::shared_ptr<Variable>>& Pool() {
        static Utility::Pooling::Pool<std::shared_ptr<Variable>> pool([] { return std::make_shared<Variable>(); });
        return pool;
    }

    /// Stores the value, then announces the previous and the new one. A listener's exception reaches the caller; the
    /// value is stored by then.
    void SetValue(TValue value) {
        TValue previous = std::exchange(_value, std::move(value));
        _onValueChanged->Invoke(ChangedInfo{std::move(previous), _value});
    }

    const Type& ValueType() const override { return Utility::TypeCache<TValue>::Value(); }
    std::any GetValue() const override { return _value; }
    void SetValue(const std::any& value) override {
        const TValue* typed = std::any_cast<TValue>(&value);
        if (!typed) throw InvalidCastException("The value is not a " + ValueType().Name() + ".");
        SetValue(*typed);
    }
    std::shared_ptr<IVariable> Clone() const override { return std::make_shared<Variable>(_value); }

    /// Back to the pool, if it came from there, without the listeners of its last user.
    void Dispose() override {
        std::shared_ptr<Variable> self = this->weak_from_this().lock();
        if (!self || !Pool().Occupied().contains(self)) return;
        _onValueChanged = std::make_unique<DisposableActions::DisposableAction<ChangedInfo>>();
        Pool().Release(self);
    }

private:
    TValue _value{};
    std::unique_ptr<DisposableActions::DisposableAction<ChangedInfo>> _onValueChanged =
        std::make_unique<DisposableActions::DisposableAction<ChangedInfo>>();
};

/// Declares a key once together with the type of its value.
template <class TValue>
struct VariableDefinition {
    explicit VariableDefinition(std::string key) : Key(std::move(key)) {}
    std::string Key;
};

}  // namespace Velmora::Blackboard
