#pragma once

#include "engine/render/mesh.h"

/// The test street's models, each put together from the mesh kit. Models face +z and stand on y = 0.
namespace ToyModels {

/// The yellow cab's body without its wheels, 4 m long.
Mesh CabBody();
/// One wheel turning about x, centred on the origin.
Mesh Wheel();
/// A house of `floors` storeys whose front, with a door, windows and an awning, faces -z.
Mesh House(float width, float depth, int floors, int style);
Mesh Tree(float height);
Mesh Bench();
/// A traffic cone with white bands, 0.75 m tall.
Mesh TrafficCone();
/// A wheelie bin with its lid, 1 m tall.
Mesh Bin();

/// Where the cab's wheels go, in its own space.
inline constexpr float WheelRadius = 0.38f;
inline constexpr float WheelTrack = 0.86f;
inline constexpr float WheelBase = 1.3f;

}  // namespace ToyModels
