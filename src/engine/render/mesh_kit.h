#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

/// The shapes that every model of the game is put together from. Shapes are vertex-coloured and, unless they are
/// round and asked to be smooth, flat-shaded: each face has vertices of its own, which is what gives the toy look.
/// Fronts face outwards.
namespace MeshKit {

/// A box centred on the origin whose edges and corners are cut off by `bevel` (0 for sharp edges).
Mesh Box(Vec3 size, Color color, float bevel = 0);
/// A flat rectangle in the x-z plane facing up, centred on the origin.
Mesh Quad(Vec2 size, Color color);
/// Standing on the origin along +y, with both ends closed.
Mesh Cylinder(float radius, float height, Color color, int sides = 12, bool smooth = false);
/// Standing on the origin along +y, its tip at `height`.
Mesh Cone(float radius, float height, Color color, int sides = 12, bool smooth = false);
/// Centred on the origin; `rings` from pole to pole.
Mesh Sphere(float radius, Color color, int rings = 8, bool smooth = true);

/// A 2D profile (x across, y up) swept along a path. The profile's points run clockwise, so each of its edges faces
/// to its left; an open profile leaves its first and last points unjoined. The path needs two points or more and is
/// taken as horizontal-ish: the profile stays upright.
struct Extrusion {
    std::span<const Vec2> profile;
    std::span<const Vec3> path;
    Color color;
    bool closedProfile = true;
    /// Close both ends with flat caps (for a convex profile).
    bool capEnds = false;
};
Mesh Extrude(const Extrusion& extrusion);

/// A mesh placed into a model: moved, turned and scaled by `transform`, and repainted when `color` is given.
struct Part {
    const Mesh& mesh;
    Mat4 transform{1};
    std::optional<Color> color;
};
/// Adds a part to `into`. A mirroring transform keeps the fronts facing out.
void Append(Mesh& into, const Part& part);
Mesh Merge(std::initializer_list<Part> parts);

/// Position, then yaw · pitch · roll in degrees, then scale: the usual pose as a matrix.
Mat4 Pose(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));

Bounds BoundsOf(const Mesh& mesh);

}  // namespace MeshKit
