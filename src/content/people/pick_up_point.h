#pragma once

#include <string>

#include "engine/core/math.h"

class PickUpPointActivity;
class SceneObject;

namespace people {

/// The points a segment places. Its first segment arms its pick-ups; later ones leave theirs unarmed, and only the
/// last segment arms its drop-offs.
enum class PointKind {
    /// A passenger waits here for the segment that arms it.
    ArmedPickUp,
    /// Nobody waits: the car passes it, and passing it moves the road on.
    UnarmedPickUp,
    /// Riders get out here when it is armed; otherwise a check point passed through.
    DropOff,
};

/// Where the point's parts stand, from its origin: on the car's lane at the stop, facing +z, with the kerb 2 m to the
/// left (−x). The car meets its zones in this order.
namespace PointLayout {
inline constexpr float IndicatorZ = -15;
inline constexpr float WavingZ = -11;
inline constexpr float SlowDownZ = -7.5f;
inline constexpr float StopZ = 0.4f;
inline constexpr float ZoneWidth = 6, ZoneHeight = 3;
inline constexpr Vec3 StandingPoint{-2.9f, 0, -1.6f};
inline constexpr Vec3 DropOffSpot{-4.4f, 0, 2.8f};
}  // namespace PointLayout

/// Builds a pick-up or drop-off point under `parent` (a segment being built), at `position` of it.
PickUpPointActivity& PickUpPoint(SceneObject& parent, std::string name, PointKind kind, Vec3 position);

}  // namespace people
