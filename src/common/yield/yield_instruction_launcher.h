#pragma once

#include <cstdint>
#include <memory>

#include "common/utility/ordered_set.h"
#include "common/yield/yield_instruction_handle_pool.h"
#include "common/yield/yield_instruction_processor_pool.h"
#include "engine/core/ref.h"

namespace Velmora::YieldInstructions {

class YieldInstructionsContext;

/// Starts scripted steps as routines and reports each one's end through three callbacks, any of which may be empty:
/// at a normal end finish then dispose, at a cancel cancel then dispose. A routine that awaits the returned
/// instruction goes on after the step's finish and dispose callbacks have run.
class IYieldInstructionLauncher {
public:
    using ProcessorFactory = YieldInstructionProcessorPool::Factory;

    virtual ~IYieldInstructionLauncher() = default;

    /// A processor of that class, set up with this launcher and no record; the caller configures and launches it.
    virtual IYieldInstructionProcessor& GetProcessor(const Type& type, const ProcessorFactory& factory = {}) = 0;
    /// A processor of the record's class, set up with this launcher and the record.
    virtual IYieldInstructionProcessor& GetProcessor(std::shared_ptr<IYieldInstructionData> data) = 0;
    /// For a processor that will not be launched.
    virtual void ReleaseProcessor(IYieldInstructionProcessor& processor) = 0;

    /// Starts the routine at once: its part up to the first wait runs inside this call.
    virtual YieldInstruction Launch(Routine routine, Callback cancelCallback = {}, Callback finishCallback = {},
                                    Callback disposeCallback = {}) = 0;
    /// Runs the processor's routine; its own callbacks come before the caller's, and it goes back to its pool last.
    virtual YieldInstruction Launch(IYieldInstructionProcessor& processor, Callback cancelCallback = {},
                                    Callback finishCallback = {}, Callback disposeCallback = {}) = 0;
    virtual YieldInstruction Launch(std::shared_ptr<IYieldInstructionData> data) = 0;

    /// Stops everything this launcher started that is still running, steps started by its processors included.
    virtual void Cancel() = 0;

    template <class T>
    T& GetProcessor() {
        return dynamic_cast<T&>(
            GetProcessor(TypeOf<T>(), [] { return std::unique_ptr<Object>(std::make_unique<T>()); }));
    }
};

/// A launcher of one consumer: the container makes one for each, so that `Cancel` reaches only what that consumer
/// started, while the context, the handles and the processors are shared.
class YieldInstructionLauncher final : public Object, public IYieldInstructionLauncher {
public:
    /// For the container, which injects the shared parts.
    YieldInstructionLauncher();
    YieldInstructionLauncher(YieldInstructionsContext& context, YieldInstructionHandlePool& handlePool,
                             YieldInstructionProcessorPool& processorPool);

    void Inject(Injector& inject) override;

    using IYieldInstructionLauncher::GetProcessor;
    IYieldInstructionProcessor& GetProcessor(const Type& type, const ProcessorFactory& factory = {}) override;
    IYieldInstructionProcessor& GetProcessor(std::shared_ptr<IYieldInstructionData> data) override;
    void ReleaseProcessor(IYieldInstructionProcessor& processor) override;

    YieldInstruction Launch(Routine routine, Callback cancelCallback = {}, Callback finishCallback = {},
                            Callback disposeCallback = {}) override;
    YieldInstruction Launch(IYieldInstructionProcessor& processor, Callback cancelCallback = {},
                            Callback finishCallback = {}, Callback disposeCallback = {}) override;
    YieldInstruction Launch(std::shared_ptr<IYieldInstructionData> data) override;

    /// Each step in the order it was launched: taken out of the set, its routine stopped, then its cancel and dispose
    /// callbacks. A callback that throws ends the walk; the steps not reached yet run on.
    void Cancel() override;

    /// The steps that have been launched and have not ended or been cancelled.
    int RunningCount() const { return int(_running->size()); }

private:
    using Running = OrderedSet<YieldInstructionHandle*>;

    /// Waits for the step's end and reports it, unless the step was cancelled meanwhile.
    static Routine WaitFor(std::shared_ptr<Running> running, YieldInstructionHandlePool* handlePool,
                           YieldInstructionHandle* handle, std::uint64_t launch);

    Ref<YieldInstructionsContext> _context;
    YieldInstructionHandlePool* _handlePool = nullptr;
    YieldInstructionProcessorPool* _processorPool = nullptr;
    /// Shared with the waiting routines, which may outlive the launcher.
    std::shared_ptr<Running> _running = std::make_shared<Running>();
};

}  // namespace Velmora::YieldInstructions
