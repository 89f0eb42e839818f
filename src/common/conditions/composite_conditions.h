#pragma once

#include <memory>
#include <vector>

#include "common/conditions/condition_processor.h"
#include "engine/reflect/describe.h"

namespace Velmora::Conditions {

/// A node over several children, run by `TProcessor`.
template <class TProcessor>
class CompositeConditionData : public ConditionData<TProcessor>, public ICompositeConditionData {
public:
    const std::vector<std::shared_ptr<IConditionData>>& GetChildren() const final { return Children; }

    std::vector<std::shared_ptr<IConditionData>> Children;

    BOOST_DESCRIBE_CLASS(CompositeConditionData, (), (Children), (), ())
};

/// A node over one child, run by `TProcessor`.
template <class TProcessor>
class DecoratorConditionData : public ConditionData<TProcessor>, public IDecoratorConditionData {
public:
    const std::shared_ptr<IConditionData>& GetChild() const final { return Child; }

    std::shared_ptr<IConditionData> Child;

    BOOST_DESCRIBE_CLASS(DecoratorConditionData, (), (Child), (), ())
};

/// The base of processors over several children, which the manager builds once with the processor.
class CompositeConditionProcessor : public Object, public IConditionProcessor {
public:
    void Inject(Injector& inject) override;

    const std::vector<IConditionProcessor*>& Children() const { return _children; }
    void Setup(std::vector<IConditionProcessor*> children) { _children = std::move(children); }

    /// Every child's report calls `action` with this node's result.
    void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) final;
    void Dispose() final;

protected:
    IConditionManager* _conditionManager = nullptr;

private:
    std::vector<IConditionProcessor*> _children;
};

/// The base of processors over one child.
class DecoratorConditionProcessor : public Object, public IConditionProcessor {
public:
    void Inject(Injector& inject) override;

    IConditionProcessor* Child() const { return _child; }
    void Setup(IConditionProcessor* child) { _child = child; }

    void AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) final;
    void Dispose() final;

protected:
    IConditionManager* _conditionManager = nullptr;

private:
    IConditionProcessor* _child = nullptr;
};

/// Met when every child is, asked in order up to the first that is not; met without children.
class AllCompositeConditionProcessor final : public CompositeConditionProcessor {
public:
    bool IsMet(Blackboard::Blackboard* context) override;
};

/// Met at the first child that is; not met without children.
class AnyCompositeConditionProcessor final : public CompositeConditionProcessor {
public:
    bool IsMet(Blackboard::Blackboard* context) override;
};

class NotDecoratorConditionProcessor final : public DecoratorConditionProcessor {
public:
    bool IsMet(Blackboard::Blackboard* context) override;
};

class AllCompositeConditionData final : public CompositeConditionData<AllCompositeConditionProcessor> {
public:
    BOOST_DESCRIBE_CLASS(AllCompositeConditionData, (CompositeConditionData<AllCompositeConditionProcessor>), (), (),
                         ())
};

class AnyCompositeConditionData final : public CompositeConditionData<AnyCompositeConditionProcessor> {
public:
    BOOST_DESCRIBE_CLASS(AnyCompositeConditionData, (CompositeConditionData<AnyCompositeConditionProcessor>), (), (),
                         ())
};

class NotDecoratorConditionData final : public DecoratorConditionData<NotDecoratorConditionProcessor> {
public:
    BOOST_DESCRIBE_CLASS(NotDecoratorConditionData, (DecoratorConditionData<NotDecoratorConditionProcessor>), (), (),
                         ())
};

}  // namespace Velmora::Conditions
