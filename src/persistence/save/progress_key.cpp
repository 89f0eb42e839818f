/*
 * Splits a save key at '/' into parts and interns each part's text in one process-wide cache, so
 * the parts are references into that cache and not copies. Parts() finds the slices, GetPart()
 * hashes each one and looks it up, adding it when new. Those references outlive the key but not a
 * release of their hash.
 */
#include "persistence/save/progress_key.h"

#include <cstdint>
#include <list>
#include <unordered_map>

namespace Velmora::SaveProgress {

namespace {

/// The part cache: texts by hash. A list keeps each text at one address for as long as it is cached.
std::unordered_map<std::uint32_t, std::list<std::string>>& Cache() {
    static std::unordered_map<std::uint32_t, std::list<std::string>> cache;
    return cache;
}

/// Decodes one code point of UTF-8 at `at`, moving past it; a broken sequence is U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + extra > text.size()) return U'\uFFFD';
    // The mask keeps the lead byte's payload bits: for C3 A9, 0x3F >> 1 leaves 3, and (3 << 6) |
    // 0x29 gives U+00E9.
    char32_t point = byte & (0x3F >> extra);
    for (int i = 0; i < extra; i++) {
        auto next = static_cast<unsigned char>(text[at]);
        // `at` stays on the offending byte, which is then decoded afresh as the start of the next
        // code point.
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        point = (point << 6) | (next & 0x3F);
        at++;
    }
    return point;
}

}  // namespace

std::uint32_t ProgressKey::Hash(std::string_view text) {
    std::uint32_t hash = 17;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = NextCodePoint(text, at);
        if (point >= 0x10000) {
            // Beyond 16 bits a code point counts as two units: U+1F600 is hashed as D83D, then
            // DE00.
            point -= 0x10000;
            hash = hash * 31u + static_cast<std::uint16_t>(0xD800 + (point >> 10));
            hash = hash * 31u + static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF));
        } else {
            hash = hash * 31u + static_cast<std::uint16_t>(point);
        }
    }
    return hash;
}

const std::string& ProgressKey::GetPart(std::size_t start, std::size_t length) const {
    std::string_view slice = std::string_view(_value).substr(start, length);
    auto& bucket = Cache()[Hash(slice)];
    // Different texts can share a hash, so the text itself decides.
    for (const std::string& cached : bucket)
        if (cached == slice) return cached;
    return bucket.emplace_back(slice);
}

std::vector<std::reference_wrapper<const std::string>> ProgressKey::Parts() const {
    std::vector<std::reference_wrapper<const std::string>> parts;
    std::size_t cursor = 0;
    for (std::size_t start = 0; start < _value.size(); start = cursor + 1) {
        cursor = _value.find('/', start);
        if (cursor == std::string::npos) cursor = _value.size();
        parts.emplace_back(GetPart(start, cursor - start));
    }
    return parts;
}

void ProgressKey::ReleaseCachedPart(std::string_view value) {
    // Drops the whole bucket, so no reference to any text in it may still be in use.
    Cache().erase(Hash(value));
}

}  // namespace Velmora::SaveProgress
