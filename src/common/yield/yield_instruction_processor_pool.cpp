/*
 * Hands out processors by class and takes them back, registering a class's factory at its first
 * request. `_made` owns each processor, while the pools hold plain pointers.
 */
#include "common/yield/yield_instruction_processor_pool.h"

#include "engine/inject/container.h"
#include "engine/inject/injector.h"

namespace Velmora::YieldInstructions {

void YieldInstructionProcessorPool::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_instantiator);
}

IYieldInstructionProcessor& YieldInstructionProcessorPool::Get(const Type& type, const Factory& factory) {
    // Only the first request's `factory` is kept for a class; those passed later are ignored.
    if (!_pools.HasFactory(&type))
        _pools.RegisterFactory(&type, [this, &type, factory]() -> IYieldInstructionProcessor* {
            if (!type.IsA(TypeOf<IYieldInstructionProcessor>()))
                throw InvalidCastException(type.Name() + " is not a processor of steps.");
            std::unique_ptr<Object> made = factory ? factory() : type.Create();
            auto* processor = dynamic_cast<IYieldInstructionProcessor*>(made.get());
            if (_instantiator) _instantiator->Inject(*made);
            // Stored after injection, so a processor whose injection throws is destroyed here and
            // never handed out.
            _made.push_back(std::move(made));
            return processor;
        });
    return *_pools.Get(&type);
}

void YieldInstructionProcessorPool::Release(IYieldInstructionProcessor& instructionProcessor) {
    // `typeid` on the reference yields the object's actual class, not the interface.
    _pools.Release(&Type::Of(typeid(instructionProcessor)), &instructionProcessor);
}

}  // namespace Velmora::YieldInstructions
