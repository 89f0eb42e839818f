/*
 * Evaluates the inner nodes of a processor tree by asking their children, and carries change
 * reports up from below. A listener added to a node is handed down to its children, and a report
 * makes the node evaluate itself again before the listener is called. Disposal goes through the
 * manager that `Inject` stores, so injection has to come first.
 */
#include "common/conditions/composite_conditions.h"

#include "common/conditions/condition_manager.h"
#include "engine/inject/injector.h"

namespace Velmora::Conditions {

void CompositeConditionProcessor::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_conditionManager);
}

void CompositeConditionProcessor::AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) {
    // The children's own results are not passed on: the whole node is asked again.
    auto report = [this, action = std::move(action)](bool) { action(IsMet(nullptr)); };
    // Each child gets its own copy of `report`, which holds a raw `this`: subscriptions must be
    // let go before this processor is reused or destroyed.
    for (IConditionProcessor* child : _children) child->AddListener(report, disposable);
}

void CompositeConditionProcessor::Dispose() {
    _conditionManager->ReleaseConditionProcessor(*this);
}

void DecoratorConditionProcessor::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_conditionManager);
}

void DecoratorConditionProcessor::AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) {
    // The child's own bool is dropped because it lacks this node's change: under a negation, a
    // child that turns true must reach `action` as false.
    _child->AddListener([this, action = std::move(action)](bool) { action(IsMet(nullptr)); }, disposable);
}

void DecoratorConditionProcessor::Dispose() {
    _conditionManager->ReleaseConditionProcessor(*this);
}

bool AllCompositeConditionProcessor::IsMet(Blackboard::Blackboard* context) {
    for (IConditionProcessor* child : Children())
        if (!child->IsMet(context)) return false;
    return true;
}

bool AnyCompositeConditionProcessor::IsMet(Blackboard::Blackboard* context) {
    for (IConditionProcessor* child : Children())
        if (child->IsMet(context)) return true;
    return false;
}

bool NotDecoratorConditionProcessor::IsMet(Blackboard::Blackboard* context) {
    return !Child()->IsMet(context);
}

}  // namespace Velmora::Conditions
