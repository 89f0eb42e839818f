#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/exceptions.h"
#include "engine/core/random.h"

class SceneObject;

namespace Quorrel::Extensions {

/// In place and repeatable: the same seed and list give the same order. Fewer than two elements stay as they are.
template <class List>
void Shuffle(List& list, int seed) {
    RandomGenerator random{std::uint64_t(std::uint32_t(seed))};
    for (int n = int(std::size(list)); n >= 2; n--) {
        const int k = random.Range(0, n);
        std::swap(list[k], list[n - 1]);
    }
}

template <class List>
void Shuffle(List* list, int seed) {
    if (!list) throw ArgumentException("list");
    Shuffle(*list, seed);
}

/// Asks the engine to destroy every child; they go at the frame's end, so they are still there after the call.
void ClearAllChild(SceneObject& object);

}  // namespace Quorrel::Extensions
