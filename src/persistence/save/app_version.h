#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace Velmora::SaveProgress {

/// The three numbers of an application version, compared number by number so that 1.10.0 is above 1.9.0. Save files
/// carry the version that wrote them.
struct AppVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    constexpr AppVersion() = default;
    constexpr AppVersion(int major, int minor, int patch) : Major(major), Minor(minor), Patch(patch) {}

    /// Exactly three dot-separated decimal integers, each perhaps with white space around it and a sign; anything
    /// else fails and gives 0.0.0.
    static bool TryParse(std::string_view text, AppVersion& version);
    /// The running application's version text; empty when no application is installed.
    static std::string CurrentText();

    int CompareTo(const AppVersion& other) const;
    std::string ToString() const;
    std::size_t HashCode() const;

    friend constexpr bool operator==(const AppVersion&, const AppVersion&) = default;
    friend constexpr auto operator<=>(const AppVersion&, const AppVersion&) = default;
};

}  // namespace Velmora::SaveProgress
