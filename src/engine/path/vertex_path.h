#pragma once

#include <vector>

#include "engine/core/math.h"

class BezierPath;

/// What a distance or time beyond the ends of a path means.
enum class PathEnd {
    /// Held at the nearer end.
    Clamp,
    /// Wrapped round, as traffic lanes run.
    Loop,
};

/// A path sampled into vertices about one unit apart (straight stretches too), for moving along it by distance.
/// Distances run from 0 at the first vertex to `Length()` at the last, measured along the vertices; times are
/// distances as fractions of the length. A closed path repeats its first vertex at the end.
///
/// Built once from a `BezierPath`, and then only read: an edited path needs a new one.
class VertexPath {
public:
    /// Empty: no vertices and length 0.
    VertexPath() = default;
    /// `spacing` is the longest gap between neighbouring vertices; `transform` takes the curves' points into the space
    /// that the vertices are in (an owner's world matrix, say).
    explicit VertexPath(const BezierPath& path, float spacing = 1, const Mat4& transform = Mat4(1));

    int VertexCount() const { return int(_vertices.size()); }
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    Vec3 Vertex(int index) const { return _vertices.at(index); }
    /// Along the path from the first vertex. The last vertex's is exactly `Length()`.
    float DistanceAt(int index) const { return _distances.at(index); }
    /// The way the path runs at the vertex, of length 1.
    Vec3 TangentAt(int index) const { return _tangents.at(index); }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    bool IsClosed() const { return _closed; }

    /// At `Length()` under `PathEnd::Clamp` this is exactly the last vertex.
    Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Clamp) const;
    /// Of length 1; the tangents of the two vertices around the point, blended.
    Vec3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Clamp) const;
    /// Forward along the path, up towards +y.
    Quat RotationAtDistance(float distance, PathEnd end = PathEnd::Clamp) const;

    Vec3 PointAtTime(float time, PathEnd end = PathEnd::Clamp) const;
    Vec3 DirectionAtTime(float time, PathEnd end = PathEnd::Clamp) const;
    Quat RotationAtTime(float time, PathEnd end = PathEnd::Clamp) const;

    /// The nearest point of the path to `point`, and how far along the path it lies. Never beyond `Length()`, and
    /// exactly `Length()` for the last vertex.
    Vec3 ClosestPoint(Vec3 point) const;
    float ClosestDistance(Vec3 point) const;
    /// `ClosestDistance` as a fraction of the length, 0..1.
    float ClosestTime(Vec3 point) const;

private:
    struct Place {
        int index;       // the vertex at or before the place
        float fraction;  // of the way to the next vertex
    };

    Place PlaceAt(float distance, PathEnd end) const;
    Place Closest(Vec3 point) const;
    float DistanceOf(Place place) const;

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _tangents;
    std::vector<float> _distances;
    bool _closed = false;
};
