/*
 * Turns a city number into its name through a table kept in the enum's order; 11 or -1 gives an
 * empty view.
 */
#include "gameplay/level/location.h"

#include <array>

std::string_view NameOf(Location location) {
    static constexpr std::array<std::string_view, LocationCount> Names = {
        "NewYorkCity", "Egypt",      "London", "SouthKorea", "Paris", "Sydney",
        "Moscow",      "LosAngeles", "Brazil", "India",      "Italy"};
    const int index = int(location);
    return index >= 0 && index < LocationCount ? Names[index] : std::string_view();
}
