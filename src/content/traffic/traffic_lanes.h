#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class SceneObject;
namespace Gameplay::Player {
class CarSpawner;
}

namespace traffic_content {

/// The lanes a road segment carries. Traffic keeps left; every lane begins and ends out of the player's sight.
enum class Lanes {
    None,
    /// Both side roads, one lane each way straight across the route.
    Crossing,
    /// A side road to the left: oncoming cars turn into it across the route, and cars out of it join the route
    /// ahead of the player.
    JunctionLeft,
    /// A side road to the right: oncoming cars turn off into it, and cars out of it cross the oncoming lane to join
    /// the route ahead of the player.
    JunctionRight,
};

/// One lane of the street's traffic under `parent`, along a path through `points` (in the parent's space), with its
/// end object where the path ends. Its ends belong where the player cannot see them.
Gameplay::Player::CarSpawner& AddLane(SceneObject& parent, std::string name, const std::vector<Vec3>& points);

/// Adds the lanes of that kind to a segment `length` long whose side roads leave from its middle.
void AddLanes(SceneObject& segment, Lanes lanes, float length);

/// How far into the next segment lanes along the route reach, short of any side road of its own.
inline constexpr float Beyond = 25;
/// How far back into the previous segment an oncoming lane runs: its last stretch is plain road at least this long.
inline constexpr float Behind = 15;

/// A lane along the road under `parent` at `x` across it, from `fromZ` to `toZ` (in the parent's space; the cars
/// drive towards `toZ`), for a stretch without side roads, whose cars come and go at its ends.
Gameplay::Player::CarSpawner& AddLaneAlong(SceneObject& parent, std::string name, float x, float fromZ, float toZ);

}  // namespace traffic_content
