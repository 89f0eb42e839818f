#pragma once

#include <memory>
#include <utility>

#include "common/yield/yield_instruction_data.h"
#include "engine/async/routine.h"
#include "engine/core/exceptions.h"

namespace Velmora::YieldInstructions {

class IYieldInstructionLauncher;

/// Runs one step. Processors are pooled by class and reused, so each run starts in `Setup`.
class IYieldInstructionProcessor {
public:
    virtual ~IYieldInstructionProcessor() = default;

    virtual void Setup(IYieldInstructionLauncher& launcher, std::shared_ptr<IYieldInstructionData> data) = 0;
    /// The step's routine, which the launcher starts.
    virtual Routine Process() = 0;
    virtual void OnCancel() = 0;
    virtual void OnFinish() = 0;
    virtual void OnDispose() = 0;
};

/// The base of processors. Steps that a processor launches for itself go through its `Launcher`, so that they join
/// its launcher's steps and one `Cancel` stops them all.
template <class TData = void>
class YieldInstructionProcessor;

template <>
class YieldInstructionProcessor<void> : public Object, public IYieldInstructionProcessor {
public:
    void Setup(IYieldInstructionLauncher& launcher, std::shared_ptr<IYieldInstructionData> data) final {
        _launcher = &launcher;
        _data = std::move(data);
        OnSetup();
    }

    IYieldInstructionLauncher& Launcher() const { return *_launcher; }
    const std::shared_ptr<IYieldInstructionData>& Data() const { return _data; }

    void OnCancel() override {}
    void OnFinish() override {}
    void OnDispose() override {}

protected:
    virtual void OnSetup() {}

private:
    IYieldInstructionLauncher* _launcher = nullptr;
    std::shared_ptr<IYieldInstructionData> _data;
};

/// A processor of one kind of step record, given to it as `Data`. `OnInitialize` reads the record and resets what the
/// last run left.
template <class TData>
class YieldInstructionProcessor : public YieldInstructionProcessor<> {
public:
    /// Null when the processor was set up without a record.
    const std::shared_ptr<TData>& Data() const { return _typedData; }

protected:
    /// A record of another class is an `InvalidCastException`.
    void OnSetup() final {
        const std::shared_ptr<IYieldInstructionData>& data = YieldInstructionProcessor<>::Data();
        _typedData = std::dynamic_pointer_cast<TData>(data);
        if (data && !_typedData) {
            const IYieldInstructionData& given = *data;
            throw InvalidCastException("A " + Type::Of(typeid(given)).Name() + " is not a " + TypeOf<TData>().Name() +
                                       ".");
        }
        OnInitialize();
    }
    virtual void OnInitialize() {}

private:
    std::shared_ptr<TData> _typedData;
};

}  // namespace Velmora::YieldInstructions
