/*
 * Samples Bézier curves into vertices with tangents and running distances, then answers queries by
 * distance, time or nearest point. The constructor uses an `ArcTable` per curve to space the
 * vertices evenly, and measures the distances along the finished vertices. Queries reduce to a
 * `Place`, a vertex index and a fraction towards the next vertex. A fraction of 0 means the vertex
 * itself, so callers read `index + 1` only when the fraction is above 0; that keeps the last
 * vertex valid as a place.
 */
#include "engine/path/vertex_path.h"

#include <cmath>

#include "engine/path/bezier_path.h"

namespace {

/// Exact at both ends, which `from + (to - from) * t` is not.
Vec3 Blend(Vec3 from, Vec3 to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return from + (to - from) * t;
}

Vec3 Unit(Vec3 v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

/// A curve's length by many short chords, kept as a table for finding the parameter at a length.
struct ArcTable {
    // Parallel arrays: `lengths[i]` is the transformed length from the curve's start to
    // `parameters[i]`, and never decreases.
    std::vector<float> parameters;
    std::vector<float> lengths;

    ArcTable(const BezierPath& path, int curve, const Mat4& transform) {
        Vec3 p0 = path.Evaluate(curve, 0), p1 = path.Evaluate(curve, 1 / 3.f);
        Vec3 p2 = path.Evaluate(curve, 2 / 3.f), p3 = path.Evaluate(curve, 1);
        float rough = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
        float scale =
            glm::length(Vec3(transform[0])) + glm::length(Vec3(transform[1])) + glm::length(Vec3(transform[2]));
        // The summed axis lengths are at least the transform's greatest stretch, so the step count
        // errs towards more. An untransformed curve of rough length 10 has scale 3 and gets 10 * 3
        // * 8 + 16 = 256 steps.
        int steps = std::clamp(int(rough * scale * 8) + 16, 16, 20000);
        Vec3 previous = Vec3(transform * Vec4(p0, 1));
        parameters.push_back(0);
        lengths.push_back(0);
        for (int i = 1; i <= steps; i++) {
            float t = float(i) / float(steps);
            // Transformed before measuring, since uneven scaling stretches parts of a curve
            // differently.
            Vec3 point = Vec3(transform * Vec4(path.Evaluate(curve, t), 1));
            parameters.push_back(t);
            lengths.push_back(lengths.back() + glm::distance(previous, point));
            previous = point;
        }
    }

    float Length() const { return lengths.back(); }

    float ParameterAt(float length) const {
        // Finds the first entry beyond `length` and interpolates from the one before. With lengths
        // 0, 2, 6 at parameters 0, 0.5, 1, a length of 3 lies a quarter into the second span and
        // gives 0.625.
        auto upper = std::upper_bound(lengths.begin(), lengths.end(), length);
        if (upper == lengths.end()) return 1;
        if (upper == lengths.begin()) return 0;
        size_t i = size_t(upper - lengths.begin()) - 1;
        float span = lengths[i + 1] - lengths[i];
        float f = span > 0 ? (length - lengths[i]) / span : 0;
        return std::lerp(parameters[i], parameters[i + 1], f);
    }
};

}  // namespace

VertexPath::VertexPath(const BezierPath& path, float spacing, const Mat4& transform) : _closed(path.IsClosed()) {
    // The floor keeps a zero or negative spacing out of the division below.
    spacing = std::max(spacing, 0.01f);
    // Directions take the matrix without its translation; `Unit` then removes the scale.
    glm::mat3 turn = glm::mat3(transform);
    auto add = [&](Vec3 localPoint, Vec3 localDirection) {
        _vertices.push_back(Vec3(transform * Vec4(localPoint, 1)));
        _tangents.push_back(Unit(turn * localDirection));
    };
    if (path.AnchorCount() == 1) add(path.Anchor(0), Axis::Forward);
    for (int curve = 0; curve < path.CurveCount(); curve++) {
        ArcTable table(path, curve, transform);
        // Evenly along the curve, so a straight stretch is as finely sampled as a bend.
        int pieces = std::max(1, int(std::ceil(table.Length() / spacing)));
        // Stops short of the curve's end, which the next curve adds as its own start, so shared
        // anchors appear once. A curve of length 2.5 at spacing 1 gives 3 pieces, starting at 0,
        // 0.83 and 1.67.
        for (int piece = 0; piece < pieces; piece++) {
            float t = piece == 0 ? 0 : table.ParameterAt(table.Length() * float(piece) / float(pieces));
            add(path.Evaluate(curve, t), path.Derivative(curve, t));
        }
    }
    if (path.CurveCount() > 0) {
        int lastCurve = path.CurveCount() - 1;
        add(path.Evaluate(lastCurve, 1), path.Derivative(lastCurve, 1));
    }

    _distances.resize(_vertices.size());
    for (size_t i = 1; i < _vertices.size(); i++)
        _distances[i] = _distances[i - 1] + glm::distance(_vertices[i - 1], _vertices[i]);
    // A control point on its anchor leaves the curve without a derivative there; the chord gives the way instead.
    for (size_t i = 0; i < _tangents.size(); i++) {
        if (_tangents[i] != Vec3(0) || _vertices.size() < 2) continue;
        // The last vertex has no chord ahead and takes the one behind it.
        size_t from = i + 1 < _vertices.size() ? i : i - 1;
        _tangents[i] = Unit(_vertices[from + 1] - _vertices[from]);
    }
}

VertexPath::Place VertexPath::PlaceAt(float distance, PathEnd end) const {
    float length = Length();
    // Also covers an empty path, for which index 0 is no vertex; callers test for that first.
    if (_vertices.size() < 2 || length <= 0) return {0, 0};
    if (end == PathEnd::Loop) {
        // `fmod` keeps the sign: on a length of 10, 23 becomes 3, while -3 stays -3 and needs the
        // length added to give 7.
        distance = std::fmod(distance, length);
        if (distance < 0) distance += length;
        if (distance >= length) distance = 0;  // fmod of a negative sliver can round up to the length itself
    }
    if (distance <= 0) return {0, 0};
    int last = VertexCount() - 1;
    if (distance >= length) return {last, 0};
    // The last vertex at or before the distance. With distances 0, 0.8, 1.6, a distance of 1 gives
    // index 1 and fraction 0.25.
    int index = int(std::upper_bound(_distances.begin(), _distances.end(), distance) - _distances.begin()) - 1;
    index = std::clamp(index, 0, last - 1);
    float span = _distances[index + 1] - _distances[index];
    return {index, span > 0 ? (distance - _distances[index]) / span : 0};
}

Vec3 VertexPath::PointAtDistance(float distance, PathEnd end) const {
    if (_vertices.empty()) return Vec3(0);
    Place place = PlaceAt(distance, end);
    if (place.fraction <= 0) return _vertices[place.index];
    return Blend(_vertices[place.index], _vertices[place.index + 1], place.fraction);
}

Vec3 VertexPath::DirectionAtDistance(float distance, PathEnd end) const {
    if (_tangents.empty()) return Axis::Forward;
    Place place = PlaceAt(distance, end);
    if (place.fraction <= 0) return _tangents[place.index];
    Vec3 blended = Unit(Blend(_tangents[place.index], _tangents[place.index + 1], place.fraction));
    // Opposite tangents can cancel in the blend; the earlier vertex's tangent then stands.
    return blended != Vec3(0) ? blended : _tangents[place.index];
}

Quat VertexPath::RotationAtDistance(float distance, PathEnd end) const {
    return LookRotation(DirectionAtDistance(distance, end), Axis::Up);
}

Vec3 VertexPath::PointAtTime(float time, PathEnd end) const {
    // The end rule applies after scaling, so under `Loop` a time of -0.25 means three quarters
    // along.
    return PointAtDistance(time * Length(), end);
}

Vec3 VertexPath::DirectionAtTime(float time, PathEnd end) const {
    return DirectionAtDistance(time * Length(), end);
}

Quat VertexPath::RotationAtTime(float time, PathEnd end) const {
    return RotationAtDistance(time * Length(), end);
}

VertexPath::Place VertexPath::Closest(Vec3 point) const {
    Place best{0, 0};
    float bestSquare = INFINITY;
    for (int i = 0; i + 1 < VertexCount(); i++) {
        Vec3 a = _vertices[i], b = _vertices[i + 1];
        Vec3 ab = b - a;
        float span = glm::dot(ab, ab);
        // Projects the point onto the segment and holds it between the ends. For a segment from
        // (0,0,0) to (4,0,0) and the point (1,2,0), f is 4 / 16 = 0.25. A segment of no length
        // uses its start.
        float f = span > 0 ? Clamp01(glm::dot(point - a, ab) / span) : 0;
        Vec3 onPath = Blend(a, b, f);
        float square = glm::dot(point - onPath, point - onPath);
        // Rounding can put the foot of a vertex itself a hair short of it; the vertex wins a tie.
        if (glm::dot(point - b, point - b) <= square) f = 1, square = glm::dot(point - b, point - b);
        if (glm::dot(point - a, point - a) <= square) f = 0, square = glm::dot(point - a, point - a);
        // Strictly less, so the earliest of equally near segments wins: the shared point of a
        // closed path gives its start, not its end.
        if (square < bestSquare) bestSquare = square, best = {i, f};
    }
    // Turns the end of a segment into the next vertex with fraction 0, so `DistanceOf` returns
    // that vertex's stored distance without interpolating.
    if (best.fraction >= 1) best = {best.index + 1, 0};
    return best;
}

float VertexPath::DistanceOf(Place place) const {
    if (place.fraction <= 0) return _distances[place.index];
    return std::lerp(_distances[place.index], _distances[place.index + 1], place.fraction);
}

Vec3 VertexPath::ClosestPoint(Vec3 point) const {
    if (_vertices.empty()) return Vec3(0);
    Place place = Closest(point);
    if (place.fraction <= 0) return _vertices[place.index];
    return Blend(_vertices[place.index], _vertices[place.index + 1], place.fraction);
}

float VertexPath::ClosestDistance(Vec3 point) const {
    if (_vertices.empty()) return 0;
    return DistanceOf(Closest(point));
}

float VertexPath::ClosestTime(Vec3 point) const {
    float length = Length();
    // Covers empty and single-vertex paths too, and keeps the division below from dividing by
    // zero.
    if (length <= 0) return 0;
    float distance = ClosestDistance(point);
    return distance >= length ? 1 : distance / length;
}
