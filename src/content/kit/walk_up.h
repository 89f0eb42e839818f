#pragma once

#include <string>

#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// A New York walk-up: brick, brownstone or slate, a shop or a stoop on the ground floor, rows of framed windows, a
/// cornice, and on some a fire escape down the front and a water tower on the roof. Its front faces -z, its middle
/// on x = 0 and its front wall on z = 0; it stands on y = 0.
struct WalkUpOptions {
    float width = 9;
    float depth = 10;
    int floors = 4;
    /// Picks the walls, the ground floor, the fire escape and the roof.
    int style = 0;
};

SceneObject& BuildWalkUp(SceneObject& parent, std::string name, const WalkUpOptions& options, Vec3 position = {},
                         float yaw = 0);

/// The storey's height, in metres.
inline constexpr float StoreyHeight = 3.1f;

}  // namespace kit
