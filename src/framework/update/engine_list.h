#pragma once

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/ref.h"
#include "framework/lifetime/lifetime_interfaces.h"

namespace Dunmarrow::LifetimeManagement {

namespace detail {

/// Entries with distinct instance ids, a parallel array of the ids and a map from id to index, so that look-up and
/// swap-back removal by id take constant time. `Holder` is how an entry is held: a pointer or a `Ref`.
template <class T, class Holder>
class IdIndexedList {
public:
    int Count() const { return int(_instances.size()); }
    const Holder& operator[](int index) const { return _instances.at(Checked(index)); }
    /// The id of the entry at `index`, also once a linked entry is gone.
    int IdAt(int index) const { return _ids.at(Checked(index)); }

    /// Throws `DuplicateKeyException` for an id that is present: use `AddUnique` where that may happen.
    void Add(T& instance) {
        const int id = instance.GetInstanceID();
        if (_indexOf.contains(id)) throw DuplicateKeyException(fmt::format("Instance {} is listed already.", id));
        _indexOf.emplace(id, Count());
        _ids.push_back(id);
        _instances.push_back(Holder(&instance));
    }
    bool AddUnique(T& instance) {
        if (_indexOf.contains(instance.GetInstanceID())) return false;
        Add(instance);
        return true;
    }

    int IndexOf(const T& instance) const { return IndexOf(instance.GetInstanceID()); }
    int IndexOf(int instanceID) const {
        auto found = _indexOf.find(instanceID);
        return found == _indexOf.end() ? -1 : found->second;
    }

    int RemoveSwapBack(const T& instance) { return RemoveWithIDSwapBack(instance.GetInstanceID()); }
    /// The last entry fills the freed slot. Returns the index the entry had, -1 when the id is absent.
    int RemoveWithIDSwapBack(int id) {
        const int index = IndexOf(id);
        if (index >= 0) RemoveAtSwapBack(index);
        return index;
    }
    void RemoveAtSwapBack(int index) {
        Checked(index);
        _indexOf.erase(_ids[index]);
        const int last = Count() - 1;
        if (index != last) {
            _ids[index] = _ids[last];
            _instances[index] = std::move(_instances[last]);
            _indexOf[_ids[index]] = index;
        }
        _ids.pop_back();
        _instances.pop_back();
    }

    void Clear() {
        _instances.clear();
        _ids.clear();
        _indexOf.clear();
    }

private:
    int Checked(int index) const {
        if (index < 0 || index >= Count())
            throw OutOfRangeException(fmt::format("Index {} is outside a list of {}.", index, Count()));
        return index;
    }

    std::vector<Holder> _instances;
    std::vector<int> _ids;
    std::unordered_map<int, int> _indexOf;
};

}  // namespace detail

/// Objects that give their own id (`IEngineObject`), held by pointer: their owner keeps them alive while listed.
template <class T>
class EngineInterfacedList : public detail::IdIndexedList<T, T*> {};

/// Engine objects under their engine instance id, held by `Ref`: an entry the engine destroyed tests false.
template <class T>
class EngineList : public detail::IdIndexedList<T, Ref<T>> {};

}  // namespace Dunmarrow::LifetimeManagement
