#pragma once

#include <memory>
#include <vector>

#include "common/tables/table_record.h"
#include "common/utility/type_cache.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Velmora::Conditions {

/// A node of a condition tree, as configuration data holds it: it names the class of the processor that evaluates
/// it. Fields that hold condition data store each node with its class.
class IConditionData : public ITableRecord {
public:
    /// Null for a node that only stands for another and has none.
    virtual const Type* ProcessorType() const = 0;
};

// What some nodes are besides condition data; the manager asks a node for them as it builds.

/// A node that combines several others.
class ICompositeConditionData {
public:
    virtual ~ICompositeConditionData() = default;
    virtual const std::vector<std::shared_ptr<IConditionData>>& GetChildren() const = 0;
};

/// A node that changes one other.
class IDecoratorConditionData {
public:
    virtual ~IDecoratorConditionData() = default;
    virtual const std::shared_ptr<IConditionData>& GetChild() const = 0;
};

/// A node that stands for a condition kept elsewhere.
class IProxyConditionData {
public:
    virtual ~IProxyConditionData() = default;
    virtual std::shared_ptr<IConditionData> GetSource() const = 0;
};

/// The base of condition data; every concrete class derives from `ConditionData<TProcessor>`.
template <class TProcessor = void>
class ConditionData;

template <>
class ConditionData<void> : public Object, public IConditionData {};

template <class TProcessor>
class ConditionData : public ConditionData<> {
public:
    const Type* ProcessorType() const final { return &Utility::TypeCache<TProcessor>::Value(); }
};

}  // namespace Velmora::Conditions
