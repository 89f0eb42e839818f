/*
 * Turns convex side views into flat-shaded solids, and reshapes such outlines before they are
 * given a width. Outlines are first brought to one turning direction without repeated points,
 * because the normals and corner formulas rely on both. Solids are then built as rings of points
 * joined index by index, with caps at the ends. Faces are turned outwards by comparing them with a
 * point inside the solid, so callers may list corners in either direction, but the solid must be
 * convex.
 */
#include "content/kit/shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/exceptions.h"
#include "engine/render/mesh_kit.h"

namespace kit::Shapes {
namespace {

// Sums the cross products of neighbouring corners: positive for an anticlockwise outline, negative
// for a clockwise one, and zero for an empty one.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); i++) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

/// Anticlockwise, so that the left of each edge is inside.
Outline Anticlockwise(std::span<const Vec2> outline) {
    // Points that repeat their neighbour would make edges of no length, with no direction.
    Outline result;
    // Compares with the last point kept, not the last one read, so a run of close points shrinks
    // to one. A closing point that repeats the first is dropped afterwards.
    for (Vec2 point : outline)
        if (result.empty() || glm::length(point - result.back()) > 1e-4f) result.push_back(point);
    while (result.size() > 1 && glm::length(result.front() - result.back()) <= 1e-4f) result.pop_back();
    if (SignedArea(result) < 0) std::reverse(result.begin(), result.end());
    return result;
}

// Turns the edge's direction a quarter anticlockwise: (0, 0) to (2, 0) gives (0, 1). The two
// points must differ, or there is no direction to normalize.
Vec2 InwardNormal(Vec2 from, Vec2 to) {
    Vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

/// Adds a flat polygon whose front faces away from `inside`.
void AddFace(Mesh& mesh, std::span<const Vec3> corners, Vec3 inside, Color color) {
    // Summing the fan's cross products gives a normal as long as twice the face's area, so one
    // collapsed triangle does not spoil it.
    Vec3 normal(0), centre(0);
    for (std::size_t i = 2; i < corners.size(); i++)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    for (Vec3 corner : corners) centre += corner / float(corners.size());
    // Drops faces without area, such as a cap shrunk to a point, before normalizing would divide
    // by zero.
    if (glm::length(normal) < 1e-9f) return;
    normal = glm::normalize(normal);
    bool flip = glm::dot(normal, centre - inside) < 0;
    if (flip) normal = -normal;
    const PackedNormal packedNormal = normal;
    const HalfColor packedColor = color;
    auto first = std::uint32_t(mesh.vertices.size());
    // Every face gets vertices of its own, even where corners coincide, so that normals stay flat
    // across it.
    for (Vec3 corner : corners) mesh.vertices.push_back({corner, packedNormal, packedColor});
    for (std::uint32_t i = 2; i < corners.size(); i++) {
        std::uint32_t b = first + i - 1, c = first + i;
        // The winding has to turn together with the normal, or the face would be lit from one side
        // and seen from the other.
        if (flip) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {first, b, c});
    }
}

/// The outline drawn in by `distance`, keeping one point for each of the outline's: where a short edge would vanish
/// (a tight bevel on a chamfered corner), its points meet instead of crossing over, so the ring never turns inside
/// out.
Outline Inset(const Outline& ring, float distance) {
    const std::size_t n = ring.size();
    // The exact inset, as the overlap of every edge's half plane moved in.
    Outline exact;
    Vec2 low(1e9f), high(-1e9f);
    for (Vec2 point : ring) low = glm::min(low, point), high = glm::max(high, point);
    // Starts from a box one unit larger than the outline on every side, so that the edges' half
    // planes do the cutting.
    exact = {{low.x - 1, low.y - 1}, {high.x + 1, low.y - 1}, {high.x + 1, high.y + 1}, {low.x - 1, high.y + 1}};
    for (std::size_t i = 0; i < n && exact.size() >= 3; i++) {
        Vec2 a = ring[i], normal = InwardNormal(a, ring[(i + 1) % n]);
        Outline kept;
        for (std::size_t k = 0; k < exact.size(); k++) {
            Vec2 p = exact[k], q = exact[(k + 1) % exact.size()];
            float dp = glm::dot(normal, p - a) - distance, dq = glm::dot(normal, q - a) - distance;
            if (dp >= 0) kept.push_back(p);
            // An edge crossing the line adds its crossing point: distances 3 and −1 give 3 / 4 of
            // the way. Opposite signs keep the divisor from being zero.
            if ((dp >= 0) != (dq >= 0)) kept.push_back(glm::mix(p, q, dp / (dp - dq)));
        }
        exact = std::move(kept);
    }
    Vec2 middle(0);
    for (Vec2 point : ring) middle += point / float(n);
    // The inset has swallowed the whole outline. Returning `n` equal points still lets the caller
    // join rings by index.
    if (exact.size() < 3) return Outline(n, middle);
    auto inside = [&](Vec2 p) {
        for (std::size_t k = 0; k < exact.size(); k++)
            if (glm::dot(InwardNormal(exact[k], exact[(k + 1) % exact.size()]), p - exact[k]) < -1e-6f) return false;
        return true;
    };
    auto nearest = [&](Vec2 p) {
        Vec2 best = exact[0];
        for (std::size_t k = 0; k < exact.size(); k++) {
            Vec2 a = exact[k], b = exact[(k + 1) % exact.size()];
            // Projects onto the edge and clamps to its ends; the tiny minimum avoids dividing by
            // zero on an edge of no length.
            float t = std::clamp(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-12f), 0.f, 1.f);
            Vec2 on = a + (b - a) * t;
            if (glm::length(on - p) < glm::length(best - p)) best = on;
        }
        return best;
    };
    Outline result;
    for (std::size_t i = 0; i < n; i++) {
        Vec2 before = ring[(i + n - 1) % n], at = ring[i], after = ring[(i + 1) % n];
        Vec2 n1 = InwardNormal(before, at), n2 = InwardNormal(at, after);
        // The point `distance` from both edges: at a square corner the normals are (1, 0) and (0,
        // 1), so 0.1 moves it by (0.1, 0.1). Dividing by 1 plus their dot product lengthens the
        // step at sharper corners.
        Vec2 mitre = at + distance * (n1 + n2) / (1 + glm::dot(n1, n2));
        result.push_back(inside(mitre) ? mitre : nearest(mitre));
    }
    return result;
}

}  // namespace

Outline Offset(std::span<const Vec2> outline, float distance) {
    Outline ring = Anticlockwise(outline);
    Outline result;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; i++) {
        Vec2 before = ring[(i + n - 1) % n], at = ring[i], after = ring[(i + 1) % n];
        Vec2 n1 = InwardNormal(before, at), n2 = InwardNormal(at, after);
        result.push_back(at - distance * (n1 + n2) / (1 + glm::dot(n1, n2)));
    }
    return result;
}

// Replaces each corner by two points, the one towards the previous corner first, which keeps the
// order anticlockwise. An edge of 0.9 with a cut of 0.5 loses 0.3 at either end and keeps 0.3.
Outline Chamfered(std::span<const Vec2> outline, float cut) {
    Outline ring = Anticlockwise(outline);
    Outline result;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; i++) {
        Vec2 before = ring[(i + n - 1) % n], at = ring[i], after = ring[(i + 1) % n];
        // At most a third of either edge, so that neighbouring cuts never meet.
        float toBefore = std::min(cut, glm::length(before - at) / 3),
              toAfter = std::min(cut, glm::length(after - at) / 3);
        result.push_back(at + glm::normalize(before - at) * toBefore);
        result.push_back(at + glm::normalize(after - at) * toAfter);
    }
    return result;
}

// Clips twice, keeping what lies above `yMin` and then what lies below `yMax`; a range that misses
// the outline gives an empty result.
Outline Band(std::span<const Vec2> outline, float yMin, float yMax) {
    auto clip = [](const Outline& polygon, float y, float keepSign) {
        Outline kept;
        for (std::size_t i = 0; i < polygon.size(); i++) {
            Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            float da = (a.y - y) * keepSign, db = (b.y - y) * keepSign;
            if (da >= 0) kept.push_back(a);
            // A corner exactly on the line whose successor lies beyond it is added twice;
            // `Anticlockwise` removes the repeat when the result is used as an outline again.
            if ((da >= 0) != (db >= 0)) kept.push_back(glm::mix(a, b, da / (da - db)));
        }
        return kept;
    };
    return clip(clip(Anticlockwise(outline), yMin, 1), yMax, -1);
}

Mesh Prism(std::span<const Vec2> outline, float width, Color color, float bevel) {
    if (outline.size() < 3) throw ArgumentException("A prism needs an outline of three points or more");
    Outline ring = Anticlockwise(outline);
    float half = width / 2;
    // Stops short of half the width so the two full rings stay apart and in order: a width of 2
    // allows 0.9, leaving them at −0.1 and 0.1.
    bevel = std::clamp(bevel, 0.f, half * 0.9f);
    // Four rings across x: the sides' faces are the outline drawn in by the bevel, joined to the full outline by the
    // slanted bevel strips.
    std::vector<std::pair<float, Outline>> rings;
    Outline inner = bevel > 0 ? Inset(ring, bevel) : ring;
    rings.emplace_back(-half, inner);
    if (bevel > 0) {
        rings.emplace_back(-half + bevel, ring);
        rings.emplace_back(half - bevel, ring);
    }
    rings.emplace_back(half, inner);

    Vec2 middle(0);
    for (Vec2 point : ring) middle += point / float(ring.size());
    // An outline's first coordinate is z and its second y, hence the swap here and in `at`.
    const Vec3 inside(0, middle.y, middle.x);
    auto at = [](float x, Vec2 point) { return Vec3(x, point.y, point.x); };

    Mesh mesh;
    const std::size_t n = ring.size();
    for (std::size_t r = 0; r + 1 < rings.size(); r++)
        for (std::size_t i = 0; i < n; i++) {
            const auto& [x0, a] = rings[r];
            const auto& [x1, b] = rings[r + 1];
            std::size_t j = (i + 1) % n;
            // Corner `i` of one ring must belong to corner `i` of the next, which is why `Inset`
            // keeps the number of points. Where an inset edge has vanished, the quad becomes a
            // triangle.
            Vec3 quad[] = {at(x0, a[i]), at(x0, a[j]), at(x1, b[j]), at(x1, b[i])};
            AddFace(mesh, quad, inside, color);
        }
    for (const auto& [x, cap] : {rings.front(), rings.back()}) {
        std::vector<Vec3> corners;
        for (Vec2 point : cap) corners.push_back(at(x, point));
        AddFace(mesh, corners, inside, color);
    }
    return mesh;
}

Mesh Frustum(float bottomRadius, float topRadius, float height, Color color, int sides) {
    if (sides < 3) throw ArgumentException(fmt::format("A round solid needs three sides or more, not {}", sides));
    auto around = [&](int i, float radius, float y) {
        float angle = 6.2831853f * float(i) / float(sides);
        return Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
    };
    const Vec3 inside(0, height / 2, 0);
    Mesh mesh;
    std::vector<Vec3> bottom, top;
    for (int i = 0; i < sides; i++) {
        // A radius of zero makes these quads triangles and its cap a point, which `AddFace` skips,
        // leaving a cone.
        Vec3 quad[] = {around(i, bottomRadius, 0), around(i + 1, bottomRadius, 0), around(i + 1, topRadius, height),
                       around(i, topRadius, height)};
        AddFace(mesh, quad, inside, color);
        bottom.push_back(around(i, bottomRadius, 0));
        top.push_back(around(i, topRadius, height));
    }
    AddFace(mesh, bottom, inside, color);
    AddFace(mesh, top, inside, color);
    return mesh;
}

Mesh Frame(Vec2 size, float border, float depth, Color color) {
    Mesh side = MeshKit::Box({border, size.y, depth}, color);
    // Fits between the sides so the corners do not overlap: a 1.2 wide frame with a 0.1 border
    // gets a 1.0 wide top. The width must exceed two borders.
    Mesh top = MeshKit::Box({size.x - 2 * border, border, depth}, color);
    float x = (size.x - border) / 2, y = (size.y - border) / 2;
    return MeshKit::Merge({
        {side, MeshKit::Pose({-x, 0, 0})},
        {side, MeshKit::Pose({x, 0, 0})},
        {top, MeshKit::Pose({0, y, 0})},
        {top, MeshKit::Pose({0, -y, 0})},
    });
}

}  // namespace kit::Shapes
