#pragma once

#include <fmt/format.h>

#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/ref.h"
#include "framework/update/engine_component.h"

namespace Dunmarrow::TimeManagement {

/// The registrants of one update pass, with their instance ids in a parallel array that membership tests search
/// linearly. `Add` appends blindly; callers that want one entry per object use `AddUnique`. Entries are links: a
/// registrant destroyed without leaving stays listed and throws when it is called.
template <class T>
class EngineComponentsList {
public:
    EngineComponentsList() = default;
    explicit EngineComponentsList(const std::vector<T*>& list) { AddRange(list); }

    int Count() const { return int(_instances.size()); }

    const Ref<T>& operator[](int index) const { return _instances.at(Checked(index)); }
    void Set(int index, T& value) {
        _instances.at(Checked(index)) = Ref<T>(value);
        _ids[index] = InstanceIdOf(value);
    }

    /// Null when no entry has that id.
    Ref<T> GetByID(int instanceID) const {
        for (int i = 0; i < Count(); i++)
            if (_ids[i] == instanceID) return _instances[i];
        return nullptr;
    }

    void Clear() {
        _instances.clear();
        _ids.clear();
    }

    void Add(T& value) {
        _ids.push_back(InstanceIdOf(value));
        _instances.emplace_back(value);
    }
    void AddRange(const std::vector<T*>& list) {
        for (T* value : list) Add(*value);
    }
    bool AddUnique(T& value) {
        if (Contains(value)) return false;
        Add(value);
        return true;
    }
    void AddUniqueRange(const std::vector<T*>& list) {
        for (T* value : list) AddUnique(*value);
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value) const { return IndexOfId(InstanceIdOf(value)); }

    /// The last entry fills the freed slot.
    void RemoveAtWithReorder(int index) {
        Checked(index);
        const int last = Count() - 1;
        if (index != last) {
            _instances[index] = std::move(_instances[last]);
            _ids[index] = _ids[last];
        }
        _instances.pop_back();
        _ids.pop_back();
    }
    bool RemoveSwapBack(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAtWithReorder(index);
        return true;
    }
    /// Keeps the order of the others.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        _instances.erase(_instances.begin() + index);
        _ids.erase(_ids.begin() + index);
        return true;
    }

private:
    int IndexOfId(int id) const {
        for (int i = 0; i < Count(); i++)
            if (_ids[i] == id) return i;
        return -1;
    }
    int Checked(int index) const {
        if (index < 0 || index >= Count())
            throw OutOfRangeException(fmt::format("Index {} is outside a list of {}.", index, Count()));
        return index;
    }

    std::vector<Ref<T>> _instances;
    std::vector<int> _ids;
};

}  // namespace Dunmarrow::TimeManagement
