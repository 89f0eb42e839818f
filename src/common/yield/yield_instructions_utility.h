#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/events/observable.h"
#include "common/yield/yield_instruction_launcher.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/tween/tween.h"

class Container;
class SceneObject;

namespace Velmora::YieldInstructions {

/// Launching steps from code. Each `Wait...` returns the waiting instruction of the step it launches.
namespace YieldInstructionsUtility {

/// `mainCallback` itself when there is nothing to add; otherwise one that calls the three in order.
Callback GetCombinedCallback(Callback mainCallback, Callback additionCallback1 = {}, Callback additionCallback2 = {});

YieldInstruction Launch(IYieldInstructionLauncher& launcher, const std::function<Routine()>& routine,
                        Callback cancelCallback = {}, Callback finishCallback = {}, Callback disposeCallback = {});
YieldInstruction Launch(IYieldInstructionLauncher& launcher,
                        const std::function<Routine(IYieldInstructionLauncher&)>& routine, Callback cancelCallback = {},
                        Callback finishCallback = {}, Callback disposeCallback = {});

/// Binds, in this order, the context on a new object "Yield Instructions Context" under
/// `yieldInstructionsContextParent`, the two pools, and a launcher made anew for every consumer.
void BindYieldInstructions(Container& diContainer, SceneObject& yieldInstructionsContextParent);

YieldInstruction WaitForSeconds(IYieldInstructionLauncher& launcher, float seconds);
/// The predicate is asked at the launch and then once a frame.
YieldInstruction WaitUntil(IYieldInstructionLauncher& launcher, std::function<bool()> predicate,
                           Callback cancelCallback = {}, Callback finishCallback = {}, Callback disposeCallback = {});
/// Ends when one of the instructions has; the others run on.
YieldInstruction WaitAny(IYieldInstructionLauncher& launcher, const std::vector<YieldInstruction>& instructions);
YieldInstruction WaitAll(IYieldInstructionLauncher& launcher, const std::vector<YieldInstruction>& instructions);
/// Launches each record, in order, and waits for all of them.
YieldInstruction WaitAll(IYieldInstructionLauncher& launcher,
                         const std::vector<std::shared_ptr<IYieldInstructionData>>& data);
/// Ends on the first frame after the observable has been invoked.
YieldInstruction WaitForObservableInvoke(IYieldInstructionLauncher& launcher,
                                         DisposableActions::IObservable<>& observable);
YieldInstruction WaitForTask(IYieldInstructionLauncher& launcher, AnyTask task, Callback cancelCallback = {},
                             Callback finishCallback = {}, Callback disposeCallback = {});
/// A cancel kills the tween where it is, before the caller's cancel callback.
YieldInstruction WaitForTween(IYieldInstructionLauncher& launcher, Tween tween, Callback cancelCallback = {},
                              Callback finishCallback = {}, Callback disposeCallback = {});
/// Ends once the instruction has; looked at once a frame.
Task<> ToTask(YieldInstruction yieldInstruction, CancellationToken cancellationToken = {});

}  // namespace YieldInstructionsUtility

}  // namespace Velmora::YieldInstructions
