#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

/// A set that keeps its elements in the order they were first added, for the sets that callers take the first of or
/// walk in order: adding, finding and removing take constant time.
template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using value_type = T;
    using key_type = T;
    using const_iterator = typename std::list<T>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) insert(item);
    }
    OrderedSet(const OrderedSet& other) { *this = other; }
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            clear();
            for (const T& item : other) insert(item);
        }
        return *this;
    }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    /// False when the element is there already; it keeps its place.
    bool insert(T item) {
        if (_index.contains(item)) return false;
        _order.push_back(std::move(item));
        _index.emplace(_order.back(), std::prev(_order.end()));
        return true;
    }
    /// How many were removed: 0 or 1.
    std::size_t erase(const T& item) {
        auto found = _index.find(item);
        if (found == _index.end()) return 0;
        _order.erase(found->second);
        _index.erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _order.clear();
    }

    bool contains(const T& item) const { return _index.contains(item); }
    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    const T& front() const { return _order.front(); }

    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a._order == b._order; }

private:
    std::list<T> _order;
    std::unordered_map<T, typename std::list<T>::iterator, Hash> _index;
};
