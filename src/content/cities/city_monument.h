#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "gameplay/level/location.h"

class SceneObject;

// Each city's monument, which its last level ends beside, and the confetti fired over it at the finale.
namespace city_content {

/// The monument of `city` under `parent`, facing -z turned by `yaw`, its origin at `position`.
SceneObject& BuildMonument(SceneObject& parent, Location city, Vec3 position, float yaw);
/// How far the city's monument reaches in front of its origin, so that its plaza can keep it off the pavement.
float MonumentFront(Location city);
float MonumentHeight(Location city);

/// One burst of confetti in the finale's colours; its pieces flutter down over a few seconds.
Template Confetti();

}  // namespace city_content
