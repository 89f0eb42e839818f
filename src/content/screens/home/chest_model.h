#pragma once

#include <string>

#include "engine/core/color.h"

class SceneObject;

/// The treasure chests of the key box and the chest room: a wooden box with metal bands and a lock, whose lid swings
/// open about its back edge.
namespace HomeScreens {

/// The chest's body is the first child of the returned object; the body's second child is the lid. The chest faces
/// +z and is `bodyScale` times a metre wide.
SceneObject& BuildChest(SceneObject& parent, std::string name, float bodyScale, Color wood);

}  // namespace HomeScreens
