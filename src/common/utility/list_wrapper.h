#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/reflect/describe.h"

namespace Velmora::Utility {

/// The base of storable list types: the list operations, each handed to the one stored list.
template <class T>
class ListWrapper {
public:
    int Count() const { return int(List.size()); }
    bool IsReadOnly() const { return false; }
    T& operator[](int index) { return List.at(std::size_t(index)); }
    const T& operator[](int index) const { return List.at(std::size_t(index)); }
    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        auto found = std::find(List.begin(), List.end(), item);
        return found == List.end() ? -1 : int(found - List.begin());
    }
    void Insert(int index, T item) { List.insert(List.begin() + index, std::move(item)); }
    void RemoveAt(int index) { List.erase(List.begin() + index); }
    void Add(T item) { List.push_back(std::move(item)); }
    void Clear() { List.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(T* array, int arrayIndex) const { std::copy(List.begin(), List.end(), array + arrayIndex); }
    /// Removes the first one; false when there was none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    auto begin() { return List.begin(); }
    auto end() { return List.end(); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }

    std::vector<T> List;

protected:
    ListWrapper() = default;

    BOOST_DESCRIBE_CLASS(ListWrapper, (), (List), (), ())
};

/// A list in an object, for the JSON utility, which cannot write a bare list: `{"target": [...]}`.
template <class T>
class Serialization {
public:
    Serialization() = default;
    /// Copies the items.
    explicit Serialization(std::span<const T> items) : Target(items.begin(), items.end()) {}
    explicit Serialization(const std::vector<T>& items) : Target(items) {}

    /// The stored list itself.
    std::vector<T>& ToList() { return Target; }

    std::vector<T> Target;

    static void Annotate(ShapeNotes& notes) { notes.Member("Target").StoredAs("target"); }
    BOOST_DESCRIBE_CLASS(Serialization, (), (Target), (), ())
};

}  // namespace Velmora::Utility
