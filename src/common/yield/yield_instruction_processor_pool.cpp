#include "common/yield/yield_instruction_processor_pool.h"

#include "engine/inject/container.h"
#include "engine/inject/injector.h"

namespace Velmora::YieldInstructions {

void YieldInstructionProcessorPool::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_instantiator);
}

IYieldInstructionProcessor& YieldInstructionProcessorPool::Get(const Type& type, const Factory& factory) {
    return _processors.Get(type, _instantiator, {}, factory);
}

void YieldInstructionProcessorPool::Release(IYieldInstructionProcessor& instructionProcessor) {
    _processors.Release(instructionProcessor);
}

}  // namespace Velmora::YieldInstructions
