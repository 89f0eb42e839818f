#pragma once

#include <functional>
#include <memory>

#include "common/conditions/condition_data.h"
#include "common/events/disposable.h"
#include "engine/core/exceptions.h"

namespace Velmora::Blackboard {
class Blackboard;
}

namespace Velmora::Conditions {

class IConditionManager;

/// Evaluates one node of a condition tree. Processors are pooled by class: disposing the root of a tree gives the
/// whole tree back.
class IConditionProcessor : public IDisposable {
public:
    /// The context may be absent; the game passes none.
    virtual bool IsMet(Blackboard::Blackboard* context) = 0;
    /// From now on `action` hears the tree's result, asked with no context, whenever a leaf below reports a possible
    /// change (so once per leaf that reports, changed or not). The subscriptions go into `disposable`.
    virtual void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) = 0;
};

/// The base of leaf processors, which the container makes and injects.
template <class TData = void>
class DefaultConditionProcessor;

template <>
class DefaultConditionProcessor<void> : public Object, public IConditionProcessor {
public:
    void Inject(Injector& inject) override;

    virtual void Setup(std::shared_ptr<IConditionData> data) = 0;
    void Dispose() override;

protected:
    IConditionManager* _conditionManager = nullptr;
};

/// A leaf processor of one class of data, given to it as `Data`.
template <class TData>
class DefaultConditionProcessor : public DefaultConditionProcessor<> {
public:
    /// Data of another class is an `InvalidCastException`; none stays none.
    void Setup(std::shared_ptr<IConditionData> data) override {
        Data = std::dynamic_pointer_cast<TData>(data);
        if (data && !Data) throw InvalidCastException("The condition data is not a " + TypeOf<TData>().Name() + ".");
    }

    std::shared_ptr<TData> Data;
};

}  // namespace Velmora::Conditions
