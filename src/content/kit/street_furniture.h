#pragma once

#include <string>

#include "content/kit/palette.h"
#include "engine/core/math.h"

class SceneObject;

/// What stands on the pavements, each added under `parent` at a point of its pavement's surface, facing +z unless
/// turned by `yaw`: everything stands still and is merged with the rest of the scenery.
namespace kit::StreetFurniture {

/// A round-crowned tree; `variant` picks one of a few heights and crowns.
SceneObject& Tree(SceneObject& parent, Vec3 position, int variant = 0);
/// A lamp post whose arm reaches out over +x.
SceneObject& Lamp(SceneObject& parent, Vec3 position, float yaw = 0);
SceneObject& Bench(SceneObject& parent, Vec3 position, float yaw = 0);
SceneObject& Hydrant(SceneObject& parent, Vec3 position, float yaw = 0);
/// A telephone box: blue unless painted otherwise.
SceneObject& PhoneBox(SceneObject& parent, Vec3 position, float yaw = 0, Color paint = palette::PhoneBlue);
/// A wheelie bin with its lid.
SceneObject& Bin(SceneObject& parent, Vec3 position, float yaw = 0);
/// A traffic cone with white bands.
SceneObject& Cone(SceneObject& parent, Vec3 position, float yaw = 0);

}  // namespace kit::StreetFurniture
