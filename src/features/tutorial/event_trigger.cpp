/*
 * Passes a pointer event to the entries of its kind, in list order.
 */
#include "features/tutorial/event_trigger.h"

void EventTrigger::Fire(Kind kind, const Data& data) {
    // The copy keeps the loop valid and the entries alive while callbacks edit triggers.
    const std::vector<std::shared_ptr<Entry>> entries = triggers;
    for (const std::shared_ptr<Entry>& entry : entries)
        if (entry->eventID == kind) entry->callback(data);
}
