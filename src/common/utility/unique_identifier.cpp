#include "common/utility/unique_identifier.h"

#include <fmt/format.h>

#include <random>

namespace Velmora::Utility {

namespace {

/// A generator of its own: identifiers must not draw from the game's seeded one, or a run would change with them.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

UniqueIdentifier::UniqueIdentifier() : Value(NewGuid()) {}

UniqueIdentifier::UniqueIdentifier(std::string value) : Value(std::move(value)) {}

const std::string& UniqueIdentifier::Text() const {
    if (Value.empty()) Value = NewGuid();
    return Value;
}

std::string UniqueIdentifier::NewGuid() {
    std::uint64_t high = Generator()(), low = Generator()();
    // Version 4 in the third group, the variant bits 10 in the fourth.
    high = (high & ~0xF000ull) | 0x4000ull;
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace Velmora::Utility
