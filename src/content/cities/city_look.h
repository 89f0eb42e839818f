#pragma once

#include "content/kit/road_pieces.h"
#include "engine/core/color.h"
#include "gameplay/level/location.h"

// What makes one city look like itself: its sky and sun, the colours of its road and pavements, and the names its
// houses, plants and monument are built from. The game scene is built for one city; the segments, the street sets
// and the camera all read this.
namespace city_content {

struct CityLook {
    Location city = Location::NewYorkCity;
    /// The camera's clear colour and the haze that takes the far road.
    Color sky;
    /// The sun's colour.
    Color light;
    /// The road, its kerbs, pavements and markings.
    kit::RoadColours road;
    /// The ground beyond the houses, to the fog.
    Color ground;
};

const CityLook& LookOf(Location city);

}  // namespace city_content
