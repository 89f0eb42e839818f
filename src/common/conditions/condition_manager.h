#pragma once

#include <memory>
#include <vector>

#include "common/conditions/condition_processor.h"
#include "common/utility/multi_pool.h"

class Container;

namespace Velmora::Conditions {

/// Builds condition trees into trees of pooled processors, one per node, made by the container on first need.
class IConditionManager {
public:
    virtual ~IConditionManager() = default;

    /// Proxies are followed to their source; absent data builds to a processor that is always met. A processor
    /// class that does not fit its data is an `InvalidCastException`.
    virtual IConditionProcessor* BuildConditionProcessor(std::shared_ptr<IConditionData> data) = 0;
    /// Gives the processor and everything under it back to the pools. Subscriptions made on them stay.
    virtual void ReleaseConditionProcessor(IConditionProcessor& processor) = 0;
    /// Builds a tree, asks it and gives it back.
    virtual bool IsMet(std::shared_ptr<IConditionData> data, Blackboard::Blackboard* context) = 0;
};

/// The one condition manager, bound as a single instance to its interfaces and itself. Its pools only grow.
class ConditionManager final : public Object, public IConditionManager {
public:
    void Inject(Injector& inject) override;

    IConditionProcessor* BuildConditionProcessor(std::shared_ptr<IConditionData> data) override;
    void ReleaseConditionProcessor(IConditionProcessor& processor) override;
    bool IsMet(std::shared_ptr<IConditionData> data, Blackboard::Blackboard* context) override;

    /// How many processors of a class exist, free or taken.
    const Utility::Pooling::Pool<IConditionProcessor*>* PoolOf(const Type& type) const {
        return _processorsPool.Find(&type);
    }

private:
    IConditionProcessor* GetProcessor(const Type& type);

    Container* _instantiator = nullptr;
    Utility::Pooling::MultiPool<const Type*, IConditionProcessor*> _processorsPool;
    std::vector<std::unique_ptr<Object>> _made;
};

}  // namespace Velmora::Conditions
