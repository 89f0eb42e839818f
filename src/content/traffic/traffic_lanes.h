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

/// Where a lane beside the route comes from or goes to: along the road at `z`, or round the corner into (out of) an
/// alley or a junction's side road whose middle lies at `z`, on the lane's own side of the road.
struct LaneEnd {
    enum class Kind { Road, Alley, SideRoad };
    float z = 0;
    Kind kind = Kind::Road;
};
/// How far out from the road's middle an alley's drive reaches; lanes end there, behind the houses.
inline constexpr float AlleyReach = 40;
/// An alley's width along the road.
inline constexpr float AlleyWidth = 7;
/// The drive's top, over the pavement and the kerb: the cars climb onto it at the kerb.
inline constexpr float DriveHeight = 0.37f;

/// A lane under `parent` that keeps beside the route at `x` (in the parent's space, so never in the car's way) from
/// `from` to `to`, its cars going towards `to`, through `over` on the way (a deck's rise; their x is ignored).
/// `kerb` is the distance of its side's kerb from the road's middle, where an alley's drive begins.
Gameplay::Player::CarSpawner& AddLaneAlong(SceneObject& parent, std::string name, float x, float kerb, LaneEnd from,
                                           LaneEnd to, const std::vector<Vec3>& over = {});

}  // namespace traffic_content
