#pragma once

#include <string>

#include "engine/core/math.h"

class SceneObject;

namespace kit {

/// The first city's monument: a robed, crowned figure in green copper holding a torch high, on a stepped stone
/// pedestal. It faces -z and stands on y = 0, about 24 m tall with its torch's flame.
SceneObject& BuildTorchStatue(SceneObject& parent, std::string name, Vec3 position = {}, float yaw = 0);

}  // namespace kit
