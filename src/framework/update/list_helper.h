#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/exceptions.h"

namespace Dunmarrow::LifetimeManagement::Helper {

// Identity-based list operations of the lifetime framework: "the same object" is the same pointer.

template <class T>
bool AddUnique(std::vector<T*>& list, T* object) {
    if (std::ranges::find(list, object) != list.end()) return false;
    list.push_back(object);
    return true;
}

/// Whether some non-null element of `array` equals some element of `objects`.
template <class T>
bool Contains(const std::vector<T>& array, const std::vector<T>& objects) {
    return std::ranges::any_of(array, [&](const T& element) {
        return element != nullptr && std::ranges::find(objects, element) != objects.end();
    });
}

/// Unless `index` is the last, the last element is copied into it; then the last is dropped.
template <class T>
void RemoveAtSwapBack(std::vector<T>& list, int index) {
    if (index < 0 || index >= int(list.size())) throw OutOfRangeException("The index is outside the list.");
    if (index != int(list.size()) - 1) list[index] = std::move(list.back());
    list.pop_back();
}

template <class T>
bool RemoveSwapBack(std::vector<T*>& list, const T* object) {
    auto found = std::ranges::find(list, object);
    if (found == list.end()) return false;
    RemoveAtSwapBack(list, int(found - list.begin()));
    return true;
}

}  // namespace Dunmarrow::LifetimeManagement::Helper
