#pragma once

#include <functional>
#include <vector>

#include "common/events/observable.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Velmora::DisposableActions {

/// A subscription to one of the engine's parameterless events, such as a button's click, in the same form as every
/// other subscription, so that it goes into the same groups. The engine event calls the action itself.
class EngineEventObserver final : public IObserver<> {
public:
    /// Subscribes nothing yet. `eventOwner` is the object the event belongs to, when it can go before the subscription;
    /// disposing after it has gone does nothing.
    EngineEventObserver(Event<>& event, std::function<void()> action, Ref<const Object> eventOwner = nullptr);

    void Subscribe();
    void OnNotify() override { _action(); }
    /// Removes what `Subscribe` added; again, nothing.
    void Dispose() override;

private:
    Event<>* _event;
    Ref<const Object> _eventOwner;
    std::function<void()> _action;
    std::vector<int> _tickets;
};

}  // namespace Velmora::DisposableActions
