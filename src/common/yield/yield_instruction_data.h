#pragma once

#include "common/utility/type_cache.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Velmora::YieldInstructions {

/// The description of one scripted step: a small record that names the class of the processor that runs it. The same
/// record may be launched any number of times; a run keeps its state in its processor.
class IYieldInstructionData {
public:
    virtual ~IYieldInstructionData() = default;
    virtual const Type& ProcessorType() const = 0;
};

/// The base of step records, which are stored with their classes wherever a field holds step data.
template <class TProcessor = void>
class YieldInstructionData;

template <>
class YieldInstructionData<void> : public Object, public IYieldInstructionData {};

/// A record run by a `TProcessor`.
template <class TProcessor>
class YieldInstructionData : public YieldInstructionData<> {
public:
    const Type& ProcessorType() const final { return Utility::TypeCache<TProcessor>::Value(); }
};

}  // namespace Velmora::YieldInstructions
