#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::SaveProgress {

/// A save key: "Wallet" names a file, "Achievement/first_ride" a member of the file "Achievement". Parts are split at
/// every '/'; a part seen once is kept in a cache shared by all keys, so that parsing a key again allocates nothing.
class ProgressKey {
public:
    ProgressKey(std::string value) : _value(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    ProgressKey(const char* value) : _value(value) {}             // NOLINT(google-explicit-constructor)

    const std::string& Value() const { return _value; }
    const std::string& ToString() const { return _value; }

    /// The parts in order: an empty part between two '/' in a row, none for a single trailing '/', none at all for the
    /// empty key. Each is the cache's one copy of that text.
    std::vector<std::reference_wrapper<const std::string>> Parts() const;
    /// The cached copy of the slice [start, start + length) of the key.
    const std::string& GetPart(std::size_t start, std::size_t length) const;
    /// Forgets every cached part that shares `value`'s hash.
    static void ReleaseCachedPart(std::string_view value);

    /// 17, then hash * 31 + unit for each UTF-16 unit of the text, wrapping in 32 bits.
    static std::uint32_t Hash(std::string_view text);

    friend bool operator==(const ProgressKey&, const ProgressKey&) = default;
    friend auto operator<=>(const ProgressKey&, const ProgressKey&) = default;

private:
    std::string _value;
};

}  // namespace Velmora::SaveProgress

template <>
struct std::hash<Velmora::SaveProgress::ProgressKey> {
    std::size_t operator()(const Velmora::SaveProgress::ProgressKey& key) const noexcept {
        return std::hash<std::string>()(key.Value());
    }
};
