#pragma once

#include <string_view>

/// The cities, in the order the levels visit them; saved and authored as these numbers.
enum class Location {
    NewYorkCity = 0,
    Egypt = 1,
    London = 2,
    SouthKorea = 3,
    Paris = 4,
    Sydney = 5,
    Moscow = 6,
    LosAngeles = 7,
    Brazil = 8,
    India = 9,
    Italy = 10,
};

inline constexpr int LocationCount = 11;

/// "NewYorkCity"; empty for a number that names no city.
std::string_view NameOf(Location location);
