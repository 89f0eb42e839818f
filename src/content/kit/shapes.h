#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

/// Shapes the kit adds to the engine's mesh kit: solids drawn as a side view and given a width, which is how car
/// bodies, cabins, roofs and awnings are described. Flat-shaded and closed, like the mesh kit's own.
namespace kit::Shapes {

/// A side view: points as (z, y), a convex outline in either turning direction.
using Outline = std::vector<Vec2>;

/// The outline stood across x, `width` wide and centred on x = 0, its side edges cut off by `bevel`.
Mesh Prism(std::span<const Vec2> outline, float width, Color color, float bevel = 0);

/// A round solid standing on the origin along +y that narrows (or widens) from `bottomRadius` to `topRadius`: robes,
/// posts, barrels.
Mesh Frustum(float bottomRadius, float topRadius, float height, Color color, int sides = 10);

/// Each corner of a convex outline cut off `cut` along both of its edges (less where an edge is short).
Outline Chamfered(std::span<const Vec2> outline, float cut);
/// Every edge of a convex outline moved outwards by `distance` (inwards when negative).
Outline Offset(std::span<const Vec2> outline, float distance);
/// The part of a convex outline from `yMin` to `yMax`.
Outline Band(std::span<const Vec2> outline, float yMin, float yMax);

/// A rectangular frame, `border` wide, standing in the x-y plane and `depth` deep: a window's or a door's surround.
Mesh Frame(Vec2 size, float border, float depth, Color color);

}  // namespace kit::Shapes
