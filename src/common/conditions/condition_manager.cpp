/*
 * Builds a tree of processors from a tree of condition data, drawing each processor from a pool
 * keyed by its class, and returns the whole tree on release. Building recurses from a node into
 * its children, and release walks the same links. The pools hold raw pointers, while `_made` owns
 * the processors for the manager's lifetime.
 */
#include "common/conditions/condition_manager.h"

#include "common/conditions/composite_conditions.h"
#include "common/conditions/manual_condition.h"
#include "engine/inject/container.h"
#include "engine/inject/injector.h"

namespace Velmora::Conditions {

void ConditionManager::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_instantiator);
}

IConditionProcessor* ConditionManager::GetProcessor(const Type& type) {
    // The factory is registered on the first request for a class. It keeps a reference to `type`,
    // whose address is also the pool's key, so the `Type` has to outlive the manager.
    if (!_processorsPool.HasFactory(&type))
        _processorsPool.RegisterFactory(&type, [this, &type]() -> IConditionProcessor* {
            if (!type.IsA(TypeOf<IConditionProcessor>()))
                throw InvalidCastException(type.Name() + " is not a processor of conditions.");
            std::unique_ptr<Object> made = type.Create();
            auto* processor = dynamic_cast<IConditionProcessor*>(made.get());
            // The processors are given this manager, whatever the container binds.
            if (_instantiator) _instantiator->Inject(*made, {this});
            // Reached only once injection has succeeded. Growth of the vector moves the owning
            // pointers and not the objects, so `processor` stays valid.
            _made.push_back(std::move(made));
            return processor;
        });
    return _processorsPool.Get(&type);
}

IConditionProcessor* ConditionManager::BuildConditionProcessor(std::shared_ptr<IConditionData> data) {
    while (auto* proxy = dynamic_cast<IProxyConditionData*>(data.get())) data = proxy->GetSource();
    if (!data) {
        // An absent condition is always met.
        auto& manual = static_cast<ManualConditionProcessor&>(*GetProcessor(TypeOf<ManualConditionProcessor>()));
        // Made anew for each absent condition, so no two of them share a flag or listeners.
        auto met = std::make_shared<ManualConditionData>();
        met->IsMet = true;
        manual.Setup(std::move(met));
        return &manual;
    }
    IConditionProcessor* processor = GetProcessor(*data->ProcessorType());
    if (!processor) return nullptr;
    // The base class of the processor decides how it is set up; one that has none of these three
    // bases is returned without its data.
    if (auto* leaf = dynamic_cast<DefaultConditionProcessor<>*>(processor)) {
        leaf->Setup(std::move(data));
    } else if (auto* composite = dynamic_cast<CompositeConditionProcessor*>(processor)) {
        auto* parent = dynamic_cast<ICompositeConditionData*>(data.get());
        if (!parent) throw InvalidCastException("A composite condition needs data with children.");
        std::vector<IConditionProcessor*> children;
        // A null child becomes a processor that is always met: it changes nothing under an "all"
        // node, but makes an "any" node met.
        for (const auto& child : parent->GetChildren()) children.push_back(BuildConditionProcessor(child));
        composite->Setup(std::move(children));
    } else if (auto* decorator = dynamic_cast<DecoratorConditionProcessor*>(processor)) {
        auto* parent = dynamic_cast<IDecoratorConditionData*>(data.get());
        if (!parent) throw InvalidCastException("A decorator condition needs data with a child.");
        decorator->Setup(BuildConditionProcessor(parent->GetChild()));
    }
    return processor;
}

void ConditionManager::ReleaseConditionProcessor(IConditionProcessor& processor) {
    // Children go back before their parent, while the parent's links to them are still in place.
    if (auto* composite = dynamic_cast<CompositeConditionProcessor*>(&processor))
        for (IConditionProcessor* child : composite->Children()) ReleaseConditionProcessor(*child);
    else if (auto* decorator = dynamic_cast<DecoratorConditionProcessor*>(&processor))
        ReleaseConditionProcessor(*decorator->Child());
    // `typeid` on the reference gives the concrete class, which leads to the pool the processor
    // was taken from.
    _processorsPool.Release(&Type::Of(typeid(processor)), &processor);
}

bool ConditionManager::IsMet(std::shared_ptr<IConditionData> data, Blackboard::Blackboard* context) {
    IConditionProcessor* root = BuildConditionProcessor(std::move(data));
    if (!root) throw NullReferenceException("The condition has no processor.");
    bool met;
    try {
        // The answer is kept in a local because the tree goes back to the pools before it is
        // returned, also when a condition throws.
        met = root->IsMet(context);
    } catch (...) {
        root->Dispose();
        throw;
    }
    root->Dispose();
    return met;
}

}  // namespace Velmora::Conditions
