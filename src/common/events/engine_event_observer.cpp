/*
 * Keeps the tickets of an engine event so that one disposal gives them all back.
 */
#include "common/events/engine_event_observer.h"

namespace Velmora::DisposableActions {

EngineEventObserver::EngineEventObserver(Event<>& event, std::function<void()> action, Ref<const Object> eventOwner)
    : _event(&event), _eventOwner(std::move(eventOwner)), _action(std::move(action)) {}

void EngineEventObserver::Subscribe() {
    _tickets.push_back(_event->Add(_action));
}

void EngineEventObserver::Dispose() {
    // Id 0 means no owner was named, so the event is taken to be still there.
    const bool eventGone = _eventOwner.Id() != 0 && !_eventOwner;
    for (int ticket : std::exchange(_tickets, {}))
        if (!eventGone) _event->Remove(ticket);
}

}  // namespace Velmora::DisposableActions
