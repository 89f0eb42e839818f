/*
 * Holds the one generator behind `Shuffle`, a separate object from the `Random()` that `RandomOne`
 * draws with.
 */
#include "common/utility/collection_extensions.h"

#include <chrono>

namespace CollectionExtensions::detail {

RandomGenerator& ShuffleGenerator() {
    static RandomGenerator generator(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace CollectionExtensions::detail
