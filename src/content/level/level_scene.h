#pragma once

#include "gameplay/level/location.h"

class LevelManager;
class Scene;

namespace level_content {

/// The game scene's city and road, built for `city`: the sun and the haze, the ground under everything, and the level
/// builder with its segments, level table and check points. The builder lays the road when the scene starts; the car,
/// the camera and the heads-up display come from their own content.
LevelManager& BuildLevel(Scene& scene, Location city);

}  // namespace level_content
