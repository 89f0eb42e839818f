#pragma once

#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// The monuments that crown the cities, each facing -z on y = 0 and keeping within 14 m of its middle across its
/// front, so that it fits the plaza its row leaves open.
enum class Landmark {
    /// A robed, crowned figure in green copper holding a torch high, on a stepped stone pedestal.
    TorchStatue,
    /// Three pyramids of sandstone, the great one in front, each with a golden cap.
    Pyramids,
    /// A tall stone clock tower with four clock faces, a belfry and a slate spire.
    ClockTower,
    /// A stone gatehouse with its arch, and a red pavilion over it under two tiers of upturned tiled roofs.
    TieredGate,
    /// A lattice tower of bronze iron on four splayed legs, with its two platforms and a spire.
    IronTower,
    /// A hall on a broad podium under white shells like sails.
    SailHall,
    /// A red cathedral crowded with onion domes in bright colours round a golden one.
    OnionDomes,
    /// A dry hill with big white letters standing on its slope.
    HillsideLetters,
    /// A green hill with a stone figure on its top, arms spread wide.
    HilltopStatue,
    /// A marble mausoleum under a great dome on its platform, with four minarets.
    DomedMausoleum,
    /// An oval arena of three tiers of arches, its top tier fallen away on one side.
    ArchedArena,
};

struct LandmarkSize {
    /// How far it reaches towards -z from its origin.
    float front;
    float height;
};
LandmarkSize SizeOf(Landmark landmark);

/// The landmark under `parent`, named as a player would call it, facing -z turned by `yaw`, its origin at
/// `position`. All but the torch statue are one merged model.
SceneObject& BuildLandmark(SceneObject& parent, Landmark landmark, Vec3 position = {}, float yaw = 0);

}  // namespace kit
