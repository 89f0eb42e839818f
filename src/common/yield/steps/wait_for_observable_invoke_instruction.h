#pragma once

#include <memory>

#include "common/events/observable.h"
#include "common/yield/yield_instruction_processor.h"

namespace Velmora::YieldInstructions {

/// Ends on the first frame after its observable was invoked, also when that happened before the routine began. It
/// stops listening once the step is over.
class WaitForObservableInvokeInstructionProcessor final : public YieldInstructionProcessor<> {
public:
    using YieldInstructionProcessor<>::Setup;
    void Setup(DisposableActions::IObservable<>& observable);

    Routine Process() override;
    void OnDispose() override;

private:
    std::shared_ptr<DisposableActions::IObserver<>> _disposable;
    bool _isInvoked = false;
};

}  // namespace Velmora::YieldInstructions
