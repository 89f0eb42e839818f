#include "common/yield/yield_instruction_launcher.h"

#include "common/yield/yield_instructions_context.h"
#include "common/yield/yield_instructions_utility.h"
#include "engine/inject/injector.h"

namespace Velmora::YieldInstructions {

namespace {

std::uint64_t lastLaunch = 0;

/// Never resumes: where the waiting routine of a cancelled step stays until `Cancel` stops it.
struct Dormant {
    bool await_ready() const { return false; }
    void await_suspend(const Continuation&) const {}
    void await_resume() const {}
};

/// Stops the waiting routines of the cancelled steps once the whole walk is over, so that a composite step awaiting
/// one of them is stopped before it could go on.
struct StopWaiters {
    std::vector<RoutineHandle> waiters;
    ~StopWaiters() {
        for (const RoutineHandle& waiter : waiters) waiter.Stop();
    }
};

}  // namespace

YieldInstructionLauncher::YieldInstructionLauncher() = default;

YieldInstructionLauncher::YieldInstructionLauncher(YieldInstructionsContext& context,
                                                   YieldInstructionHandlePool& handlePool,
                                                   YieldInstructionProcessorPool& processorPool)
    : _context(context), _handlePool(&handlePool), _processorPool(&processorPool) {}

void YieldInstructionLauncher::Inject(Injector& inject) {
    Object::Inject(inject);
    YieldInstructionsContext* context = nullptr;
    inject(context, _handlePool, _processorPool);
    _context = context;
}

IYieldInstructionProcessor& YieldInstructionLauncher::GetProcessor(const Type& type, const ProcessorFactory& factory) {
    IYieldInstructionProcessor& processor = _processorPool->Get(type, factory);
    processor.Setup(*this, nullptr);
    return processor;
}

IYieldInstructionProcessor& YieldInstructionLauncher::GetProcessor(std::shared_ptr<IYieldInstructionData> data) {
    if (!data) throw NullReferenceException("A step without data cannot be launched.");
    IYieldInstructionProcessor& processor = _processorPool->Get(data->ProcessorType());
    processor.Setup(*this, std::move(data));
    return processor;
}

void YieldInstructionLauncher::ReleaseProcessor(IYieldInstructionProcessor& processor) {
    _processorPool->Release(processor);
}

YieldInstruction YieldInstructionLauncher::Launch(Routine routine, Callback cancelCallback, Callback finishCallback,
                                                  Callback disposeCallback) {
    YieldInstructionsContext& context = *_context;
    RoutineHandle started = context.StartRoutine(std::move(routine));
    YieldInstructionHandle* handle = _handlePool->Get();
    const std::uint64_t launch = ++lastLaunch;
    *handle = {started, std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback), {}, launch};
    _running->insert(handle);
    RoutineHandle waiter = context.StartRoutine(WaitFor(_running, _handlePool, handle, launch));
    // A step that ended at once has been reported and its handle given back already.
    if (_running->contains(handle) && handle->Launch == launch) handle->Waiter = waiter;
    return waiter;
}

YieldInstruction YieldInstructionLauncher::Launch(IYieldInstructionProcessor& processor, Callback cancelCallback,
                                                  Callback finishCallback, Callback disposeCallback) {
    Routine routine = processor.Process();
    IYieldInstructionProcessor* step = &processor;
    YieldInstructionProcessorPool* pool = _processorPool;
    using YieldInstructionsUtility::GetCombinedCallback;
    return Launch(std::move(routine), GetCombinedCallback([step] { step->OnCancel(); }, std::move(cancelCallback)),
                  GetCombinedCallback([step] { step->OnFinish(); }, std::move(finishCallback)),
                  GetCombinedCallback([step] { step->OnDispose(); }, std::move(disposeCallback),
                                      [pool, step] { pool->Release(*step); }));
}

YieldInstruction YieldInstructionLauncher::Launch(std::shared_ptr<IYieldInstructionData> data) {
    return Launch(GetProcessor(std::move(data)));
}

void YieldInstructionLauncher::Cancel() {
    StopWaiters stopLater;
    while (!_running->empty()) {
        YieldInstructionHandle* handle = _running->front();
        // Out of the set first: a callback that cancels or fails must not find it there again.
        _running->erase(handle);
        stopLater.waiters.push_back(handle->Waiter);
        handle->Routine.Stop();
        const Callback cancel = handle->CancelCallback, dispose = handle->DisposeCallback;
        if (cancel) cancel();
        if (dispose) dispose();
        _handlePool->Release(handle);
    }
}

Routine YieldInstructionLauncher::WaitFor(std::shared_ptr<Running> running, YieldInstructionHandlePool* handlePool,
                                          YieldInstructionHandle* handle, std::uint64_t launch) {
    const RoutineHandle step = handle->Routine;
    co_await step;
    // A cancelled step has had its callbacks, and its handle may serve another step by now: nothing more happens
    // here, and whoever awaits this routine goes on only when `Cancel` stops it.
    if (!running->contains(handle) || handle->Launch != launch) co_await Dormant();
    // Out of the set before the callbacks, so that a cancel from inside them does not report this step again.
    running->erase(handle);
    const Callback finish = handle->FinishCallback, dispose = handle->DisposeCallback;
    if (finish) finish();
    if (dispose) dispose();
    handlePool->Release(handle);
}

}  // namespace Velmora::YieldInstructions
