/*
 * Wraps each kind of wait as a launch on the caller's launcher. Steps with a processor of their
 * own take one from the launcher, set it up and launch it; a task, a tween or a caller's routine
 * goes in as a coroutine instead. `ToTask` leads the other way, from a launched instruction to
 * something a task can await. Nothing is kept here between calls: what a wait needs travels in its
 * processor, its coroutine frame or its callbacks.
 */
#include "common/yield/yield_instructions_utility.h"

#include "common/yield/steps/wait_all_instruction.h"
#include "common/yield/steps/wait_any_instruction.h"
#include "common/yield/steps/wait_for_observable_invoke_instruction.h"
#include "common/yield/steps/wait_for_seconds_instruction.h"
#include "common/yield/steps/wait_until_instruction.h"
#include "common/yield/yield_instructions_context.h"
#include "engine/async/wait.h"
#include "engine/inject/container.h"

namespace Velmora::YieldInstructions::YieldInstructionsUtility {

namespace {

// The task comes by value, so the coroutine frame holds its own copy however soon the caller's
// goes.
Routine AwaitTask(AnyTask task) {
    // The leading `::` is needed: the `WaitUntil` of this namespace, which takes a launcher, would
    // otherwise hide the global one.
    co_await ::WaitUntil([task] { return task.IsCompleted(); });
}

Routine AwaitTween(Tween tween) {
    co_await tween;
}

template <class Processor>
YieldInstruction LaunchAll(IYieldInstructionLauncher& launcher, const std::vector<YieldInstruction>& instructions) {
    auto& processor = launcher.GetProcessor<Processor>();
    processor.Setup(instructions);
    return launcher.Launch(processor);
}

}  // namespace

// A lone `mainCallback` comes back as it is, even when empty. Otherwise the result is a real
// callback that tests each part as it is called: with an empty main and only the first addition
// set, it calls just that addition.
Callback GetCombinedCallback(Callback mainCallback, Callback additionCallback1, Callback additionCallback2) {
    if (!additionCallback1 && !additionCallback2) return mainCallback;
    return [mainCallback = std::move(mainCallback), additionCallback1 = std::move(additionCallback1),
            additionCallback2 = std::move(additionCallback2)] {
        if (mainCallback) mainCallback();
        if (additionCallback1) additionCallback1();
        if (additionCallback2) additionCallback2();
    };
}

// `routine` is called at once and no copy of it is kept. If it is a lambda that is itself a
// coroutine, its captures stay in the lambda object, which then has to outlive the routine.
YieldInstruction Launch(IYieldInstructionLauncher& launcher, const std::function<Routine()>& routine,
                        Callback cancelCallback, Callback finishCallback, Callback disposeCallback) {
    return launcher.Launch(routine(), std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback));
}

// Hands the routine the launcher it runs on, so that it can launch further steps there.
YieldInstruction Launch(IYieldInstructionLauncher& launcher,
                        const std::function<Routine(IYieldInstructionLauncher&)>& routine, Callback cancelCallback,
                        Callback finishCallback, Callback disposeCallback) {
    return launcher.Launch(routine(launcher), std::move(cancelCallback), std::move(finishCallback),
                           std::move(disposeCallback));
}

void BindYieldInstructions(Container& diContainer, SceneObject& yieldInstructionsContextParent) {
    diContainer.Bind<YieldInstructionsContext>().OnNewObject("Yield Instructions Context",
                                                             yieldInstructionsContextParent);
    diContainer.Bind<YieldInstructionHandlePool>();
    diContainer.Bind<YieldInstructionProcessorPool>();
    diContainer.Bind<YieldInstructionLauncher>().Transient();
}

YieldInstruction WaitForSeconds(IYieldInstructionLauncher& launcher, float seconds) {
    auto& processor = launcher.GetProcessor<WaitForSecondsInstructionProcessor>();
    processor.Setup(seconds);
    return launcher.Launch(processor);
}

YieldInstruction WaitUntil(IYieldInstructionLauncher& launcher, std::function<bool()> predicate,
                           Callback cancelCallback, Callback finishCallback, Callback disposeCallback) {
    auto& processor = launcher.GetProcessor<WaitUntilInstructionProcessor>();
    // Has to come before the launch, which already asks the predicate once.
    processor.Setup(std::move(predicate));
    return launcher.Launch(processor, std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback));
}

YieldInstruction WaitAny(IYieldInstructionLauncher& launcher, const std::vector<YieldInstruction>& instructions) {
    return LaunchAll<WaitAnyInstructionProcessor>(launcher, instructions);
}

YieldInstruction WaitAll(IYieldInstructionLauncher& launcher, const std::vector<YieldInstruction>& instructions) {
    return LaunchAll<WaitAllInstructionProcessor>(launcher, instructions);
}

// All the records are launched before the waiting begins, so they run side by side: waits of 1 and
// 3 seconds take about 3 together, not 4. With no records the waiting step is launched all the
// same, on an empty list.
YieldInstruction WaitAll(IYieldInstructionLauncher& launcher,
                         const std::vector<std::shared_ptr<IYieldInstructionData>>& data) {
    auto& processor = launcher.GetProcessor<WaitAllInstructionProcessor>();
    std::vector<YieldInstruction> instructions;
    for (const auto& step : data) instructions.push_back(launcher.Launch(step));
    processor.Setup(instructions);
    return launcher.Launch(processor);
}

YieldInstruction WaitForObservableInvoke(IYieldInstructionLauncher& launcher,
                                         DisposableActions::IObservable<>& observable) {
    auto& processor = launcher.GetProcessor<WaitForObservableInvokeInstructionProcessor>();
    processor.Setup(observable);
    return launcher.Launch(processor);
}

// A cancel ends the waiting and calls the caller's callback, but nothing here stops the task
// itself, unlike `WaitForTween` with its tween.
YieldInstruction WaitForTask(IYieldInstructionLauncher& launcher, AnyTask task, Callback cancelCallback,
                             Callback finishCallback, Callback disposeCallback) {
    return launcher.Launch(AwaitTask(std::move(task)), std::move(cancelCallback), std::move(finishCallback),
                           std::move(disposeCallback));
}

YieldInstruction WaitForTween(IYieldInstructionLauncher& launcher, Tween tween, Callback cancelCallback,
                              Callback finishCallback, Callback disposeCallback) {
    // Set even when the caller gave no cancel callback, as the tween has to be killed either way.
    // `mutable` lets the lambda call `Kill` on its captured copy.
    Callback killFirst = [tween, cancelCallback = std::move(cancelCallback)]() mutable {
        tween.Kill(false);
        if (cancelCallback) cancelCallback();
    };
    return launcher.Launch(AwaitTween(tween), std::move(killFirst), std::move(finishCallback),
                           std::move(disposeCallback));
}

// Looks only at whether the instruction still runs, so the awaiting code does not learn how it
// ended. The token goes to the wait alone; the instruction is not cancelled with it.
Task<> ToTask(YieldInstruction yieldInstruction, CancellationToken cancellationToken) {
    co_await Wait(
        WaitPhase::Frame, [yieldInstruction] { return !yieldInstruction.IsRunning(); }, cancellationToken, true);
}

}  // namespace Velmora::YieldInstructions::YieldInstructionsUtility
