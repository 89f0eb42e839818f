#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// On a roadside building set: how far each variant moves when the set stands at a segment's straight end, where the
/// road ahead needs the room.
class SubBuildingPosition : public Component {
public:
    /// One per variant (child) of the set, in its local space.
    std::vector<Vec3> straightBuildingOffset;
};
