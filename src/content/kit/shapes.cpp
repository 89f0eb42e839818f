#include "content/kit/shapes.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/render/mesh_kit.h"

namespace kit::Shapes {
namespace {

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
    for (Vec2 point : outline)
        if (result.empty() || glm::length(point - result.back()) > 1e-4f) result.push_back(point);
    while (result.size() > 1 && glm::length(result.front() - result.back()) <= 1e-4f) result.pop_back();
    if (SignedArea(result) < 0) std::reverse(result.begin(), result.end());
    return result;
}

Vec2 InwardNormal(Vec2 from, Vec2 to) {
    Vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

/// Adds a flat polygon whose front faces away from `inside`.
void AddFace(Mesh& mesh, std::span<const Vec3> corners, Vec3 inside, Color color) {
    Vec3 normal(0), centre(0);
    for (std::size_t i = 2; i < corners.size(); i++)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    for (Vec3 corner : corners) centre += corner / float(corners.size());
    if (glm::length(normal) < 1e-9f) return;
    normal = glm::normalize(normal);
    bool flip = glm::dot(normal, centre - inside) < 0;
    if (flip) normal = -normal;
    auto first = std::uint32_t(mesh.vertices.size());
    for (Vec3 corner : corners) mesh.vertices.push_back({corner, normal, color});
    for (std::uint32_t i = 2; i < corners.size(); i++) {
        std::uint32_t b = first + i - 1, c = first + i;
        if (flip) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {first, b, c});
    }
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

Outline Chamfered(std::span<const Vec2> outline, float cut) {
    Outline ring = Anticlockwise(outline);
    Outline result;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; i++) {
        Vec2 before = ring[(i + n - 1) % n], at = ring[i], after = ring[(i + 1) % n];
        // At most a third of either edge, so that neighbouring cuts never meet.
        float toBefore = std::min(cut, glm::length(before - at) / 3), toAfter = std::min(cut, glm::length(after - at) / 3);
        result.push_back(at + glm::normalize(before - at) * toBefore);
        result.push_back(at + glm::normalize(after - at) * toAfter);
    }
    return result;
}

Outline Band(std::span<const Vec2> outline, float yMin, float yMax) {
    auto clip = [](const Outline& polygon, float y, float keepSign) {
        Outline kept;
        for (std::size_t i = 0; i < polygon.size(); i++) {
            Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            float da = (a.y - y) * keepSign, db = (b.y - y) * keepSign;
            if (da >= 0) kept.push_back(a);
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
    bevel = std::clamp(bevel, 0.f, half * 0.9f);
    // Four rings across x: the sides' faces are the outline drawn in by the bevel, joined to the full outline by the
    // slanted bevel strips.
    std::vector<std::pair<float, Outline>> rings;
    Outline inner = bevel > 0 ? Offset(ring, -bevel) : ring;
    rings.emplace_back(-half, inner);
    if (bevel > 0) {
        rings.emplace_back(-half + bevel, ring);
        rings.emplace_back(half - bevel, ring);
    }
    rings.emplace_back(half, inner);

    Vec2 middle(0);
    for (Vec2 point : ring) middle += point / float(ring.size());
    const Vec3 inside(0, middle.y, middle.x);
    auto at = [](float x, Vec2 point) { return Vec3(x, point.y, point.x); };

    Mesh mesh;
    const std::size_t n = ring.size();
    for (std::size_t r = 0; r + 1 < rings.size(); r++)
        for (std::size_t i = 0; i < n; i++) {
            const auto& [x0, a] = rings[r];
            const auto& [x1, b] = rings[r + 1];
            std::size_t j = (i + 1) % n;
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

Mesh Frame(Vec2 size, float border, float depth, Color color) {
    Mesh side = MeshKit::Box({border, size.y, depth}, color);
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
