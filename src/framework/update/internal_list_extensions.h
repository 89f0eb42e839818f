/*
 * Searches and edits plain lists in place, in two families that differ in how elements are
 * matched. The by-id functions reduce both sides to an int through `detail::IdOf` and build on
 * `IndexOfByID`, except `RemoveAllByID`, which tests every element itself. Single removals and
 * `Replace` act on the first match and report by bool whether there was one, while bulk removals
 * return a count. Nothing is stored between calls, and each search is linear.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "framework/update/list_helper.h"

namespace Dunmarrow::LifetimeManagement::InternalListExtensions {

// List operations of the unit framework. The "ByID" ones compare engine objects by their instance ids; the others
// compare with `==`.

namespace detail {
// A null pointer gets id 0, so in a list of pointers a search for null finds the first null entry
// instead of dereferencing it.
template <class T>
int IdOf(const T* object) {
    return object ? object->GetInstanceID() : 0;
}
template <class T>
int IdOf(const Ref<T>& object) {
    return object.Id();
}
}  // namespace detail

template <class List, class Object>
int IndexOfByID(const List& list, const Object& object) {
    // The id is read once, and the list may hold `Ref`s while `object` is a pointer, since each
    // side picks its own `IdOf` overload.
    const int id = detail::IdOf(object);
    for (int i = 0; i < int(list.size()); i++)
        if (detail::IdOf(list[i]) == id) return i;
    return -1;
}

template <class List, class Object>
bool ContainsByID(const List& list, const Object& object) {
    return IndexOfByID(list, object) >= 0;
}

template <class List, class Object>
bool AddUniqueByID(List& list, const Object& object) {
    if (ContainsByID(list, object)) return false;
    list.push_back(object);
    return true;
}

template <class List, class Object>
bool RemoveByID(List& list, const Object& object) {
    const int index = IndexOfByID(list, object);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

template <class List, class Object>
bool RemoveByIDSwapBack(List& list, const Object& object) {
    const int index = IndexOfByID(list, object);
    if (index < 0) return false;
    Helper::RemoveAtSwapBack(list, index);
    return true;
}

template <class List, class Object>
int RemoveAllByID(List& list, const Object& object) {
    // Copied out before erasing: `object` may refer to an element of this very list, which
    // `erase_if` overwrites as it moves the others up.
    const int id = detail::IdOf(object);
    return int(std::erase_if(list, [&](const auto& element) { return detail::IdOf(element) == id; }));
}

template <class T>
bool RemoveAndSwapBack(std::vector<T>& list, const T& item) {
    auto found = std::ranges::find(list, item);
    if (found == list.end()) return false;
    Helper::RemoveAtSwapBack(list, int(found - list.begin()));
    return true;
}

template <class T>
void RemoveAtSwapBack(std::vector<T>& list, int index) {
    Helper::RemoveAtSwapBack(list, index);
}

template <class T>
int RemoveAll(std::vector<T>& list, const T& item) {
    int removed = 0;
    // Runs from the back because an erase shifts only later elements, which were already tested.
    // Removing 2 from {1, 2, 2, 3} erases index 2, then index 1, leaving {1, 3} and returning 2.
    for (int i = int(list.size()) - 1; i >= 0; i--)
        if (list[i] == item) {
            list.erase(list.begin() + i);
            removed++;
        }
    return removed;
}

template <class T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& items) {
    int removed = 0;
    for (int i = int(list.size()) - 1; i >= 0; i--)
        if (std::ranges::find(items, list[i]) != items.end()) {
            list.erase(list.begin() + i);
            removed++;
        }
    return removed;
}

template <class T>
bool Replace(std::vector<T>& list, const T& item, T replacement) {
    auto found = std::ranges::find(list, item);
    if (found == list.end()) return false;
    *found = std::move(replacement);
    return true;
}

template <class T>
void Swap(std::vector<T>& array, int first, int second) {
    // Both `at` calls check their index before anything moves, so a bad index, negative ones
    // included, throws and leaves the array unchanged.
    std::swap(array.at(first), array.at(second));
}

// False when either list is empty.
template <class T>
bool ContainsAny(const std::vector<T>& list, const std::vector<T>& match) {
    return std::ranges::any_of(list,
                               [&](const T& element) { return std::ranges::find(match, element) != match.end(); });
}

/// Removes the null elements, keeping the order of the rest; returns how many went.
template <class T>
int CheckEmptyItems(std::vector<T>& list) {
    return int(std::erase_if(list, [](const T& element) { return element == nullptr; }));
}

// The reference points into the list and lasts only until that element is removed or the vector
// reallocates.
template <class T>
const T& LastItem(const std::vector<T>& list) {
    if (list.empty()) throw OutOfRangeException("An empty list has no last item.");
    return list.back();
}

/// Null for an empty list.
template <class T>
T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[Random().Range(0, int(list.size()))];
}

/// A new list in random order; the source is left as it is.
template <class T>
std::vector<T> GetShuffledList(const std::vector<T>& sourceList) {
    std::vector<T> working = sourceList, result;
    result.reserve(working.size());
    while (!working.empty()) {
        const int index = Random().Range(0, int(working.size()));
        result.push_back(working[index]);
        // Taking the drawn element out keeps it from being drawn again and lets the loop end; a
        // value listed twice in the source still comes out twice.
        Helper::RemoveAtSwapBack(working, index);
    }
    return result;
}

}  // namespace Dunmarrow::LifetimeManagement::InternalListExtensions
