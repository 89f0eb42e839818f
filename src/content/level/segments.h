#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "gameplay/level/location.h"

// A city's road segments. Each runs along +z from its origin, traffic keeping left: the car's lane is the
// left one, and the follow path runs down its middle from the segment's start to the end it leaves by, which for a
// way out by a side road lies one street over to that side.
namespace level_content {

/// The car's lane, across the road.
inline constexpr float LaneX = -1.7f;

/// What a segment's point is for.
enum class PointRole {
    /// The level's first stop: a passenger waits and the car stops.
    ArmedPickUp,
    /// Nobody waits; passing it moves the road on.
    UnarmedPickUp,
    /// Riders get out here at the level's end, and it is a check point before that.
    DropOff,
};

// Each segment's point is the people's point of its role, with its origin on the car's lane at the stop line and its
// zones before it along −z.

/// Along the segment, the fraction where its point's stop line lies: past 80 % of the path, so that a key dropped
/// on the route always comes before the end of the level.
inline constexpr float StopAt = 0.85f;
/// The level's first stop, on the start segment.
inline constexpr float StartStopZ = 30;

/// The city's segments, indexed by segment type; the demonstration segment alone is empty.
std::vector<Template> MainSegments(Location city);
/// The stretch after the last stop, where the car cruises out of the level.
Template ClosingSegment(Location city);

}  // namespace level_content
