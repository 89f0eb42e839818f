/*
 * A listener raises a flag and the routine checks it once a frame; disposal removes the listener.
 */
#include "common/yield/steps/wait_for_observable_invoke_instruction.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"

namespace Velmora::YieldInstructions {

void WaitForObservableInvokeInstructionProcessor::Setup(DisposableActions::IObservable<>& observable) {
    _isInvoked = false;
    // A listener left from an earlier setup could otherwise raise the flag for the wrong
    // observable.
    if (_disposable) _disposable->Dispose();
    _disposable = DisposableActions::AddListener(observable, [this] { _isInvoked = true; });
}

Routine WaitForObservableInvokeInstructionProcessor::Process() {
    while (!_isInvoked) co_await NextFrame();
}

void WaitForObservableInvokeInstructionProcessor::OnDispose() {
    // The field is emptied before the call, so a repeated disposal finds nothing.
    if (_disposable) std::exchange(_disposable, nullptr)->Dispose();
}

}  // namespace Velmora::YieldInstructions
