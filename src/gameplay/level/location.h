#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/describe.h"

/// The cities, in the order the levels visit them; saved and authored as these numbers, and the index of every
/// per-city table.
enum class Location : std::int32_t {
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
BOOST_DESCRIBE_ENUM(Location, NewYorkCity, Egypt, London, SouthKorea, Paris, Sydney, Moscow, LosAngeles, Brazil, India,
                    Italy)

inline constexpr int LocationCount = 11;

/// "NewYorkCity"; empty for a number that names no city.
std::string_view NameOf(Location location);
