#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/utility/multi_pool.h"
#include "common/yield/yield_instruction_processor.h"

class Container;

namespace Velmora::YieldInstructions {

/// The processors that every launcher shares, one pool per class; one instance in the container. A class's first
/// processor is made by the type registry (or by `factory`) and injected by the container.
class YieldInstructionProcessorPool final : public Object {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    void Inject(Injector& inject) override;

    /// A class that is no processor is an `InvalidCastException`; one the registry cannot make throws its error.
    IYieldInstructionProcessor& Get(const Type& type, const Factory& factory = {});
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(Get(TypeOf<T>(), [] { return std::unique_ptr<Object>(std::make_unique<T>()); }));
    }
    /// Back to the pool of its own class.
    void Release(IYieldInstructionProcessor& instructionProcessor);

    const Utility::Pooling::Pool<IYieldInstructionProcessor*>* PoolOf(const Type& type) const {
        return _pools.Find(&type);
    }

private:
    Container* _instantiator = nullptr;
    Utility::Pooling::MultiPool<const Type*, IYieldInstructionProcessor*> _pools;
    std::vector<std::unique_ptr<Object>> _made;
};

}  // namespace Velmora::YieldInstructions
