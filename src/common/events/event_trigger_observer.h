#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "common/events/observable.h"
#include "engine/core/ref.h"

namespace Velmora::DisposableActions {

/// A subscription to one kind of event of an event-trigger component: a component with a list of entries, each
/// pairing an event kind (pointer down, drag...) with callbacks that receive the event's data. The observer appends an
/// entry of its own and disposing it takes that entry out again.
///
/// `Trigger` has `Kind` and `Data` types, an `Entry` type built from a kind with an `Event<const Data&>` named
/// `callback`, and its entries in `std::vector<std::shared_ptr<Entry>> triggers`.
template <class Trigger>
class EventTriggerObserver final : public IObserver<typename Trigger::Data> {
public:
    using Data = typename Trigger::Data;
    using Kind = typename Trigger::Kind;

    EventTriggerObserver(Trigger& eventTrigger, Kind triggerType, std::function<void(const Data&)> action)
        : _eventTrigger(&eventTrigger), _action(std::move(action)) {
        _entry = std::make_shared<typename Trigger::Entry>(triggerType);
        // The entry calls what `OnNotify` calls, so that it works on however long the component keeps it.
        _entry->callback.Add(_action);
        _eventTrigger->triggers.push_back(_entry);
    }
    EventTriggerObserver(const EventTriggerObserver&) = delete;

    void OnNotify(const Data& data) override { _action(data); }

    void Dispose() override {
        if (Trigger* trigger = _eventTrigger.Get()) std::erase(trigger->triggers, _entry);
    }

private:
    Ref<Trigger> _eventTrigger;
    std::shared_ptr<typename Trigger::Entry> _entry;
    std::function<void(const Data&)> _action;
};

}  // namespace Velmora::DisposableActions
