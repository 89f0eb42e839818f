#pragma once

#include "engine/core/ref.h"
#include "engine/path/vertex_path.h"
#include "engine/scene/component.h"

class Path;

/// The note a segment keeps of an object it set on one of its paths: which path, the points it was laid along, how
/// long it was, and how far along it the object stands. The game reads none of it while it runs; it says how the
/// segment was put together.
class PlaceInPath : public Component {
public:
    Ref<Path> path;
    /// The path's points in world space when the object was set.
    VertexPath vertexPath;
    float totalDistance = 0;
    /// How far along the path the object stands, 0..1 of `totalDistance`.
    float percentage = 0;
};
