#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/template.h"

class PickUpPointActivity;
class SceneObject;

// The first city's road segments. Each runs along +z from its origin, traffic keeping left: the car's lane is the
// left one, and the follow path runs down its middle from the segment's start to its end.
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

/// Builds a segment's pick-up or drop-off point under `segment` at `position` of it: its origin on the car's lane at
/// the stop line, its zones before it along −z.
using PointBuilder =
    std::function<PickUpPointActivity&(SceneObject& segment, std::string name, PointRole role, Vec3 position)>;
/// The people's points replace the bare stand-in, whose point has no zones, before any segment is built.
void SetPointBuilder(PointBuilder builder);

/// Along the segment, the fraction where its point's stop line lies: past 80 % of the path, so that a key dropped
/// on the route always comes before the end of the level.
inline constexpr float StopAt = 0.85f;
/// The level's first stop, on the start segment.
inline constexpr float StartStopZ = 30;

/// Indexed by segment type; the types the first city does not use are empty.
std::vector<Template> MainSegments();
/// The stretch after the last stop, where the car cruises out of the level.
Template ClosingSegment();

}  // namespace level_content
