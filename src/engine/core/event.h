#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

/// A list of handlers, called in the order they were added. A handler added with an owner is dropped once the owner is
/// destroyed, so it may capture the owner's `this`. Changes made while the event is firing count from the next firing;
/// an exception skips the remaining handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns a ticket for `Remove`.
    int Add(Handler handler) { return Append(nullptr, std::move(handler)); }
    int Add(const Object& owner, Handler handler) { return Append(owner, std::move(handler)); }

    void Remove(int ticket) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.ticket == ticket; });
    }
    /// Removes every handler of that owner.
    void Remove(const Object& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.owner.Get() == &owner; });
    }
    void Clear() { _entries.clear(); }
    bool HasHandlers() const { return !_entries.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(_entries))
            if (!entry.IsOrphan()) entry.handler(args...);
    }

private:
    struct Entry {
        int ticket;
        Ref<const Object> owner;
        Handler handler;

        bool IsOrphan() const { return owner.Id() != 0 && !owner; }
    };

    int Append(Ref<const Object> owner, Handler handler) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.IsOrphan(); });
        _entries.push_back({++_lastTicket, std::move(owner), std::move(handler)});
        return _lastTicket;
    }

    std::vector<Entry> _entries;
    int _lastTicket = 0;
};
