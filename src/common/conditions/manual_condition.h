#pragma once

#include "common/conditions/condition_processor.h"
#include "common/events/disposable_action.h"
#include "engine/reflect/describe.h"

namespace Velmora::Conditions {

class ManualConditionProcessor;

/// A condition that is met or not as it is set; the table column "ConditionIsMet" sets it.
class ManualConditionData final : public ConditionData<ManualConditionProcessor> {
public:
    bool IsMet = false;

    DisposableActions::DisposableAction<>& StateChanged() { return _stateChanged; }
    /// Tells the listeners that `IsMet` was changed, as an editor of the value does.
    void InvokeStateChanged() { _stateChanged.Invoke(); }

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(ManualConditionData, (), (IsMet), (), ())

private:
    DisposableActions::DisposableAction<> _stateChanged;
};

class ManualConditionProcessor final : public DefaultConditionProcessor<ManualConditionData> {
public:
    /// The data's value; the context is not read.
    bool IsMet(Blackboard::Blackboard* context) override;
    /// Hears the data's `StateChanged`.
    void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) override;
};

}  // namespace Velmora::Conditions
