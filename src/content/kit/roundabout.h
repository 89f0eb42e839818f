#pragma once

#include <string>

#include "content/kit/road_pieces.h"
#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// Sizes of the roundabout, in metres from its middle.
namespace RoundaboutSizes {
/// The ring's asphalt runs between these radii; the island fills the inside.
inline constexpr float Outer = 14, Inner = 6.5f;
/// Where the roads that meet the ring end: the ring's outer edge at the kerb of a two-lane road.
inline constexpr float ArmStart = 13.6f;
/// The ring's lane for traffic going round.
inline constexpr float Lane = 10.3f;
}  // namespace RoundaboutSizes

/// A roundabout at `centre` of the parent: the ring with its kerbs and pavements, open where the road comes in along
/// −z and leaves along +z, and along −x and +x where `leftArm` and `rightArm` ask; a planted island in the middle.
/// The roads that meet it are laid by the caller, ending `ArmStart` from the middle.
SceneObject& Roundabout(SceneObject& parent, std::string name, Vec3 centre, const RoadOptions& options, bool leftArm,
                        bool rightArm);

}  // namespace kit
