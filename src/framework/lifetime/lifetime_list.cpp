/*
 * Presents a list's own instances, followed by those of its sublists, as one indexed sequence, and
 * keeps running enumerators correct while instances come and go. A change is told first to the
 * list's own enumerators and then raised as an event; a list holding it as a sublist hears that
 * event, shifts the index by the sublist's offset and tells its own enumerators. Sublists
 * therefore have to be added before Construct subscribes to them. Removal fills the gap with the
 * last entry, so order is not kept.
 */
#include "framework/lifetime/lifetime_list.h"

#include <algorithm>

#include "framework/update/list_helper.h"

namespace Dunmarrow::LifetimeManagement {

LifetimeListBase::~LifetimeListBase() {
    // Enumerators that outlive the list walk nothing more.
    for (Enumerator* enumerator : _enumerators) enumerator->_list = nullptr;
}

int LifetimeListBase::Count() const {
    int count = OwnCount();
    // Takes the sublist's own count, so lists nested deeper count here only if added to this list
    // directly.
    for (const LifetimeListBase* sublist : _sublists) count += sublist->OwnCount();
    return count;
}

bool LifetimeListBase::TryGetAtIndex(int index, ILifetime*& cached) const {
    cached = nullptr;
    if (index < 0) return false;
    if (index < OwnCount()) {
        cached = _cache[index];
        return true;
    }
    // With 2 own entries and sublists of 3 and 1, index 5 becomes 3, then 0, the first entry of
    // the second sublist.
    index -= OwnCount();
    for (const LifetimeListBase* sublist : _sublists) {
        if (index < sublist->OwnCount()) {
            cached = sublist->_cache[index];
            return true;
        }
        index -= sublist->OwnCount();
    }
    return false;
}

ILifetime& LifetimeListBase::At(int index) const {
    ILifetime* cached = nullptr;
    if (!TryGetAtIndex(index, cached)) throw OutOfRangeException(_type.Name());
    return *cached;
}

std::vector<ILifetime*> LifetimeListBase::ToList() const {
    std::vector<ILifetime*> all;
    all.reserve(Count());
    for (int i = 0; i < OwnCount(); i++) all.push_back(_cache[i]);
    for (const LifetimeListBase* sublist : _sublists)
        for (int i = 0; i < sublist->OwnCount(); i++) all.push_back(sublist->_cache[i]);
    return all;
}

bool LifetimeListBase::Contains(int instanceID) const {
    if (_cache.IndexOf(instanceID) >= 0) return true;
    return std::ranges::any_of(
        _sublists, [&](const LifetimeListBase* sublist) { return sublist->_cache.IndexOf(instanceID) >= 0; });
}

void LifetimeListBase::Add(ILifetime& lifetime) {
    const int index = OwnCount();
    _cache.Add(lifetime);
    TellAdded(index, lifetime);
    ItemAdded({this, &lifetime, index});
}

void LifetimeListBase::Remove(ILifetime& lifetime) {
    const int index = _cache.IndexOf(lifetime);
    if (index < 0) return;
    const int last = OwnCount() - 1;
    // Read before the removal overwrites it: taking A out of [A, B, C] gives index 0, with C moved
    // from 2.
    ILifetime* moved = index == last ? nullptr : _cache[last];
    _cache.RemoveAtSwapBack(index);
    const int movedFrom = moved ? last : -1;
    TellRemoved(index, lifetime, movedFrom, moved);
    ItemRemoved({this, &lifetime, index, moved, movedFrom});
}

void LifetimeListBase::AddSublist(LifetimeListBase& sublist) {
    // A list entered twice, or into itself, would yield its instances twice.
    if (&sublist != this && std::ranges::find(_sublists, &sublist) == _sublists.end()) _sublists.push_back(&sublist);
}

// Call once; a second call would subscribe again and shift enumerators twice for each change.
void LifetimeListBase::Construct() {
    for (LifetimeListBase* sublist : _sublists) {
        sublist->ItemAdded.Add([this](const LifetimeListChange& change) { SublistAdded(change); });
        sublist->ItemRemoved.Add([this](const LifetimeListChange& change) { SublistRemoved(change); });
    }
}

// A sublist's own change does not alter the counts in front of it, so the offset holds before and
// after.
int LifetimeListBase::OffsetOf(const LifetimeListBase& sublist) const {
    int offset = OwnCount();
    for (const LifetimeListBase* each : _sublists) {
        if (each == &sublist) return offset;
        offset += each->OwnCount();
    }
    return offset;
}

void LifetimeListBase::SublistAdded(const LifetimeListChange& change) {
    TellAdded(OffsetOf(*change.list) + change.index, *change.instance);
}

void LifetimeListBase::SublistRemoved(const LifetimeListChange& change) {
    const int offset = OffsetOf(*change.list);
    // The -1 for "nothing moved" must not be shifted by the offset.
    TellRemoved(offset + change.index, *change.instance, change.moved ? offset + change.movedFrom : -1, change.moved);
}

void LifetimeListBase::TellAdded(int index, ILifetime& instance) const {
    for (std::size_t i = 0; i < _enumerators.size(); i++) _enumerators[i]->Added(index, instance);
}

void LifetimeListBase::TellRemoved(int index, ILifetime& instance, int movedFrom, ILifetime* moved) const {
    for (std::size_t i = 0; i < _enumerators.size(); i++) _enumerators[i]->Removed(index, instance, movedFrom, moved);
}

// Enumerator

LifetimeListBase::Enumerator::Enumerator(const LifetimeListBase& list) : _list(&list) {
    list._enumerators.push_back(this);
}

bool LifetimeListBase::Enumerator::MoveNext() {
    // Pending instances already lie behind the position, so returning one leaves the index alone.
    if (!_additiveItems.empty()) {
        _current = _additiveItems.front();
        Helper::RemoveAtSwapBack(_additiveItems, 0);
        return true;
    }
    _currentIndex++;
    if (!_list || _currentIndex >= _list->Count()) {
        _current = nullptr;
        return false;
    }
    _list->TryGetAtIndex(_currentIndex, _current);
    return true;
}

void LifetimeListBase::Enumerator::Reset() {
    _currentIndex = -1;
    _current = nullptr;
    _additiveItems.clear();
}

void LifetimeListBase::Enumerator::Dispose() {
    if (!_list) return;
    Helper::RemoveSwapBack(_list->_enumerators, this);
    _list = nullptr;
}

void LifetimeListBase::Enumerator::Added(int index, ILifetime& instance) {
    // A newcomer ahead of the position is reached by the normal walk.
    if (_currentIndex < index) return;
    // Everything from `index` on moved one place on; the newcomer sits behind the position.
    _additiveItems.push_back(&instance);
    // With own [A, B], sublist [C, D] and the position on D at 3, adding E at 2 puts D at 4, and
    // the position follows.
    _currentIndex++;
}

void LifetimeListBase::Enumerator::Removed(int index, ILifetime& instance, int movedFrom, ILifetime* moved) {
    // A pending instance that goes is not returned; its place in the sequence still closes up like any other.
    if (auto pending = std::ranges::find(_additiveItems, &instance); pending != _additiveItems.end())
        Helper::RemoveAtSwapBack(_additiveItems, int(pending - _additiveItems.begin()));
    // A removal ahead of the position disturbs nothing already returned.
    if (index > _currentIndex) return;
    // In [A, B, C, D] with the position on C at 2, removing A brings D to 0; D becomes pending and
    // the position stays on C.
    if (moved && movedFrom > _currentIndex && index != _currentIndex) {
        // Swap-back brought an instance not yet returned to a place behind the position: return it among the pending.
        _additiveItems.push_back(moved);
        return;
    }
    // Removing the current instance lands here too: in [A, B, C] at 1, C takes B's place, and
    // stepping back to 0 makes the next move return C.
    _currentIndex--;
}

}  // namespace Dunmarrow::LifetimeManagement
