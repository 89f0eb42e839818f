/*
 * Turns version text into three numbers and back, and orders and hashes versions by those numbers.
 * TryParse cuts the text at the dots and passes the pieces to ParsePiece.
 */
#include "persistence/save/app_version.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/device/application.h"
#include "engine/device/device.h"

namespace Velmora::SaveProgress {

namespace {

bool ParsePiece(std::string_view piece, int& value) {
    // The cast matters: std::isspace is undefined for a negative char.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return false;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece: "3b" stops at the b and fails, as does a value too
    // large for int.
    return error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

bool AppVersion::TryParse(std::string_view text, AppVersion& version) {
    // Reset first, so that each failing return below leaves 0.0.0.
    version = AppVersion();
    if (text.empty()) return false;
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t dot = text.find('.', start);
        // An empty piece is kept, so "1.2." gives three pieces and then fails on the last.
        pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (pieces.size() != 3) return false;
    int numbers[3];
    for (int i = 0; i < 3; i++)
        if (!ParsePiece(pieces[i], numbers[i])) return false;
    version = AppVersion(numbers[0], numbers[1], numbers[2]);
    return true;
}

std::string AppVersion::CurrentText() {
    return Device::HasApplication() ? Device::Application().Version() : std::string();
}

int AppVersion::CompareTo(const AppVersion& other) const {
    if (Major != other.Major) return Major < other.Major ? -1 : 1;
    if (Minor != other.Minor) return Minor < other.Minor ? -1 : 1;
    if (Patch != other.Patch) return Patch < other.Patch ? -1 : 1;
    return 0;
}

std::string AppVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}

std::size_t AppVersion::HashCode() const {
    // Unsigned arithmetic wraps on overflow, where int would be undefined. For 1.2.3 this gives
    // 397 ^ 62 ^ 3 = 432.
    auto major = static_cast<std::uint32_t>(Major) * 397u;
    auto minor = static_cast<std::uint32_t>(Minor) * 31u;
    return major ^ minor ^ static_cast<std::uint32_t>(Patch);
}

}  // namespace Velmora::SaveProgress
