#pragma once

#include <string>

#include "engine/core/math.h"

class SceneObject;

/// The monuments that crown the cities after the first, each a merged model that faces -z, stands on y = 0 and keeps
/// within 14 m of its middle across its front, so that it fits the plaza its row leaves open. How far each reaches
/// in front of its origin and how tall it stands is in `LandmarkSize`.
namespace kit::Landmarks {

struct LandmarkSize {
    /// How far it reaches towards -z from its origin.
    float front;
    float height;
};

/// Three pyramids of sandstone, the great one in front, each with a golden cap.
SceneObject& Pyramids(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize PyramidsSize{12, 15.5f};
/// A tall stone clock tower with four clock faces, a belfry and a slate spire.
SceneObject& ClockTower(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize ClockTowerSize{3.8f, 44};
/// A stone gatehouse with its arch, and a red pavilion over it under two tiers of upturned tiled roofs.
SceneObject& TieredGate(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize TieredGateSize{5.5f, 16};
/// A lattice tower of bronze iron on four splayed legs, with its two platforms and a spire.
SceneObject& IronTower(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize IronTowerSize{7.5f, 48};
/// A hall on a broad podium under white shells like sails.
SceneObject& SailHall(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize SailHallSize{10.5f, 14};
/// A red cathedral crowded with onion domes in bright colours round a golden one.
SceneObject& OnionDomes(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize OnionDomesSize{6.5f, 30};
/// A dry hill with big white letters standing on its slope.
SceneObject& HillsideLetters(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize HillsideLettersSize{4.5f, 13};
/// A green hill with a stone figure on its top, arms spread wide.
SceneObject& HilltopStatue(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize HilltopStatueSize{8, 27};
/// A marble mausoleum under a great dome on its platform, with four minarets.
SceneObject& DomedMausoleum(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize DomedMausoleumSize{11.5f, 23};
/// An oval arena of three tiers of arches, its top tier fallen away on one side.
SceneObject& ArchedArena(SceneObject& parent, Vec3 position, float yaw);
inline constexpr LandmarkSize ArchedArenaSize{10, 14};

}  // namespace kit::Landmarks
