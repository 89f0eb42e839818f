#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/random.h"

/// Operations on sequences that the studio's libraries share.
namespace CollectionExtensions {

namespace detail {
/// Only for `Shuffle`; seeded from the time when first used.
RandomGenerator& ShuffleGenerator();
}  // namespace detail

/// -1 for an empty collection.
template <std::ranges::range Collection>
int LastIndex(const Collection& collection) {
    return int(std::ranges::distance(collection)) - 1;
}

/// An element drawn with the game's random generator; an empty input is an `OutOfRangeException`.
template <std::ranges::range Sequence>
decltype(auto) RandomOne(Sequence&& sequence) {
    const int count = int(std::ranges::distance(sequence));
    if (count == 0) throw OutOfRangeException("An element cannot be drawn from an empty sequence.");
    return *std::ranges::next(std::ranges::begin(sequence), Random().Range(0, count));
}

/// The elements of a sequence in an order drawn anew for every pass over it.
template <std::ranges::view Source>
class Shuffled {
public:
    using Item = std::remove_cvref_t<std::ranges::range_reference_t<Source>>;

    class Iterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<Item>> pass) : _pass(std::move(pass)) {}

        const Item& operator*() const { return (*_pass)[_index]; }
        Iterator& operator++() {
            _index++;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._index >= it._pass->size(); }

    private:
        std::shared_ptr<const std::vector<Item>> _pass;
        std::size_t _index = 0;
    };

    explicit Shuffled(Source source) : _source(std::move(source)) {}

    /// Each element gets a random key, and a stable sort orders them by it.
    Iterator begin() const {
        std::vector<std::pair<std::uint64_t, Item>> keyed;
        for (auto&& item : _source) keyed.emplace_back(detail::ShuffleGenerator().Next(), item);
        std::ranges::stable_sort(keyed, {}, &std::pair<std::uint64_t, Item>::first);
        auto pass = std::make_shared<std::vector<Item>>();
        pass->reserve(keyed.size());
        for (auto& [key, item] : keyed) pass->push_back(std::move(item));
        return Iterator(std::move(pass));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
};

/// Lazy: nothing is drawn until the result is walked, and every walk gives a new order.
template <std::ranges::viewable_range Sequence>
auto Shuffle(Sequence&& sequence) {
    return Shuffled(std::views::all(std::forward<Sequence>(sequence)));
}

/// The first element that satisfies the predicate, in `result`; otherwise `result` is emptied. Whether one matched.
template <std::ranges::range Sequence, class Predicate, class Result>
bool TryFirst(const Sequence& sequence, Predicate predicate, Result& result) {
    for (auto&& item : sequence)
        if (predicate(item)) {
            result = item;
            return true;
        }
    result = Result{};
    return false;
}

/// The last element that satisfies the predicate, as `TryFirst`.
template <std::ranges::range Sequence, class Predicate, class Result>
bool TryLast(const Sequence& sequence, Predicate predicate, Result& result) {
    bool matched = false;
    for (auto&& item : sequence)
        if (predicate(item)) {
            result = item;
            matched = true;
        }
    if (!matched) result = Result{};
    return matched;
}

/// A sequence of exactly this one element, to be walked any number of times.
template <class T>
auto Yield(T item) {
    return std::views::single(std::move(item));
}

}  // namespace CollectionExtensions
