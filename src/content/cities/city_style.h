#pragma once

#include <span>

#include "content/kit/plants.h"
#include "content/kit/town_house.h"
#include "gameplay/level/location.h"

// How a city's streets are built: which houses stand in its rows, the one where the level's last passenger gets out,
// and the trees on its pavements. The houses are drawn from a number, so that a street shows the same row every time
// and neighbours differ.
namespace city_content {

struct StreetStyle {
    /// New York builds its rows of walk-ups; every other city of town houses.
    bool walkUps = false;
    std::span<const Color> walls, trims, roofs, accents;
    std::span<const kit::RoofKind> roofKinds;
    std::span<const kit::WindowKind> windows;
    std::span<const kit::GroundKind> grounds;
    int minFloors = 2, maxFloors = 4;
    float minWidth = 7, maxWidth = 10;
    /// Every how manyth house has balconies; none when 0.
    int balconyEvery = 0;
    bool roofClutter = false;
    std::span<const kit::PlantKind> plants;
    /// London's red telephone boxes stand on its pavements.
    bool phoneBoxes = false;
};

const StreetStyle& StyleOf(Location city);

/// The `n`th house of a row of `city`, at most `room` wide.
kit::TownHouseOptions HouseOf(Location city, int n, float room);
/// The level's last stop in `city`: wider and taller than its neighbours, with a shop front under the city's own
/// roof.
kit::TownHouseOptions LastStopOf(Location city, int variant, float width);
/// The `n`th plant along a pavement of `city`.
kit::PlantKind PlantOf(Location city, int n);

}  // namespace city_content
