#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// A seeded generator that gives the same numbers on every machine. Copy it to save its state.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }

    template <class List>
    decltype(auto) Pick(List&& list) {
        return list.at(Range(0, int(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        const int count = int(std::size(list));
        for (int i = 0; i < count; i++) std::swap(list[i], list[Range(i, count)]);
    }

private:
    std::uint64_t _state;
};

/// The generator that the game's rules share. Assign to it to seed or restore it. Effects that only decorate keep a
/// generator of their own, so that they never change a run.
RandomGenerator& Random();
