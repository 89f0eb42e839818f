#include "engine/render/mesh_kit.h"

#include <cmath>
#include <numbers>

#include "engine/core/exceptions.h"

namespace MeshKit {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

// Normals and colours come packed: most are shared by several corners, and each is packed once.
std::uint32_t AddVertex(Mesh& mesh, Vec3 position, PackedNormal normal, HalfColor color, Vec2 uv = Vec2(0)) {
    mesh.vertices.push_back({position, normal, color, uv});
    return std::uint32_t(mesh.vertices.size() - 1);
}

/// Adds the triangle wound so that its front faces `outward`.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

/// A flat convex polygon, fanned from its first corner.
void AddFlatPolygon(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 outward, HalfColor color) {
    // A fully bevelled box shrinks some faces to nothing; they would only add slivers.
    const Vec3* p = corners.begin();
    Vec3 area(0);
    for (std::size_t i = 2; i < corners.size(); i++) area += glm::cross(p[i - 1] - p[0], p[i] - p[0]);
    if (glm::length(area) < 1e-10f) return;
    Vec3 normal = Normalized(outward);
    const PackedNormal packed = normal;
    auto first = std::uint32_t(mesh.vertices.size());
    for (Vec3 corner : corners) AddVertex(mesh, corner, packed, color);
    for (std::uint32_t i = 2; i < corners.size(); i++) AddTriangle(mesh, first, first + i - 1, first + i, normal);
}

Vec3 OnAxes(int a, float va, int b, float vb, int c, float vc) {
    Vec3 point;
    point[a] = va, point[b] = vb, point[c] = vc;
    return point;
}

Vec3 AxisVector(int axis, float sign) {
    Vec3 v(0);
    v[axis] = sign;
    return v;
}

}  // namespace

Mesh Box(Vec3 size, Color color, float bevel) {
    const HalfColor paint = color;
    Vec3 h = size * 0.5f;
    float b = std::clamp(bevel, 0.f, std::min({h.x, h.y, h.z}));
    Mesh mesh;
    // Six quads, then with a bevel twelve edge strips and eight corner triangles.
    mesh.vertices.reserve(b > 0 ? 6 * 4 + 12 * 4 + 8 * 3 : 6 * 4);
    mesh.indices.reserve(b > 0 ? 6 * 6 + 12 * 6 + 8 * 3 : 6 * 6);
    // The six faces, shrunk by the bevel.
    for (int a = 0; a < 3; a++)
        for (float s : {-1.f, 1.f}) {
            int u = (a + 1) % 3, v = (a + 2) % 3;
            float fu = h[u] - b, fv = h[v] - b, fa = s * h[a];
            AddFlatPolygon(mesh,
                           {OnAxes(a, fa, u, -fu, v, -fv), OnAxes(a, fa, u, fu, v, -fv), OnAxes(a, fa, u, fu, v, fv),
                            OnAxes(a, fa, u, -fu, v, fv)},
                           AxisVector(a, s), paint);
        }
    if (b <= 0) return mesh;
    // A slanted strip along each of the twelve edges...
    for (int c = 0; c < 3; c++) {
        int a = (c + 1) % 3, d = (c + 2) % 3;
        float fc = h[c] - b;
        for (float sa : {-1.f, 1.f})
            for (float sd : {-1.f, 1.f}) {
                Vec3 p = OnAxes(a, sa * h[a], d, sd * (h[d] - b), c, 0);
                Vec3 q = OnAxes(a, sa * (h[a] - b), d, sd * h[d], c, 0);
                Vec3 along = AxisVector(c, fc);
                AddFlatPolygon(mesh, {p - along, p + along, q + along, q - along},
                               AxisVector(a, sa) + AxisVector(d, sd), paint);
            }
    }
    // ...and a triangle at each of the eight corners.
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f})
                AddFlatPolygon(
                    mesh,
                    {Vec3(sx * h.x, sy * (h.y - b), sz * (h.z - b)), Vec3(sx * (h.x - b), sy * h.y, sz * (h.z - b)),
                     Vec3(sx * (h.x - b), sy * (h.y - b), sz * h.z)},
                    Vec3(sx, sy, sz), paint);
    return mesh;
}

Mesh Quad(Vec2 size, Color color) {
    const HalfColor paint = color;
    const PackedNormal up = Axis::Up;
    Mesh mesh;
    Vec2 h = size * 0.5f;
    auto first = std::uint32_t(mesh.vertices.size());
    AddVertex(mesh, {-h.x, 0, -h.y}, up, paint, {0, 1});
    AddVertex(mesh, {h.x, 0, -h.y}, up, paint, {1, 1});
    AddVertex(mesh, {h.x, 0, h.y}, up, paint, {1, 0});
    AddVertex(mesh, {-h.x, 0, h.y}, up, paint, {0, 0});
    AddTriangle(mesh, first, first + 1, first + 2, Axis::Up);
    AddTriangle(mesh, first, first + 2, first + 3, Axis::Up);
    return mesh;
}

namespace {

/// A ring-swept solid of revolution about +y: `topRadius` 0 makes a cone.
Mesh Revolved(float radius, float topRadius, float height, Color color, int sides, bool smooth) {
    if (sides < 3) throw ArgumentException(fmt::format("A round shape needs three sides or more, not {}", sides));
    const HalfColor paint = color;
    Mesh mesh;
    auto around = [&](int i, float r, float y) {
        float angle = Tau * float(i) / float(sides);
        return Vec3(std::sin(angle) * r, y, std::cos(angle) * r);
    };
    // The slant of the side: its normal leans up as the side narrows.
    float slope = (radius - topRadius) / height;
    auto sideNormal = [&](float angle) { return Normalized(Vec3(std::sin(angle), slope, std::cos(angle))); };
    for (int i = 0; i < sides; i++) {
        float a0 = Tau * float(i) / float(sides), a1 = Tau * float(i + 1) / float(sides), mid = (a0 + a1) / 2;
        Vec3 outward = sideNormal(mid);
        PackedNormal n0 = smooth ? sideNormal(a0) : outward, n1 = smooth ? sideNormal(a1) : outward;
        auto b0 = AddVertex(mesh, around(i, radius, 0), n0, paint);
        auto b1 = AddVertex(mesh, around(i + 1, radius, 0), n1, paint);
        if (topRadius > 0) {
            auto t0 = AddVertex(mesh, around(i, topRadius, height), n0, paint);
            auto t1 = AddVertex(mesh, around(i + 1, topRadius, height), n1, paint);
            AddTriangle(mesh, b0, b1, t1, outward);
            AddTriangle(mesh, b0, t1, t0, outward);
        } else {
            auto tip = AddVertex(mesh, Vec3(0, height, 0), outward, paint);
            AddTriangle(mesh, b0, b1, tip, outward);
        }
    }
    auto cap = [&](float r, float y, Vec3 normal) {
        const PackedNormal packed = normal;
        auto centre = AddVertex(mesh, Vec3(0, y, 0), packed, paint);
        auto first = std::uint32_t(mesh.vertices.size());
        for (int i = 0; i < sides; i++) AddVertex(mesh, around(i, r, y), packed, paint);
        for (int i = 0; i < sides; i++)
            AddTriangle(mesh, centre, first + std::uint32_t(i), first + std::uint32_t((i + 1) % sides), normal);
    };
    cap(radius, 0, -Axis::Up);
    if (topRadius > 0) cap(topRadius, height, Axis::Up);
    return mesh;
}

}  // namespace

Mesh Cylinder(float radius, float height, Color color, int sides, bool smooth) {
    return Revolved(radius, radius, height, color, sides, smooth);
}

Mesh Cone(float radius, float height, Color color, int sides, bool smooth) {
    return Revolved(radius, 0, height, color, sides, smooth);
}

Mesh Sphere(float radius, Color color, int rings, bool smooth) {
    if (rings < 2) throw ArgumentException(fmt::format("A sphere needs two rings or more, not {}", rings));
    int sides = rings * 2;
    auto point = [&](int ring, int side) {
        float polar = std::numbers::pi_v<float> * float(ring) / float(rings);
        float angle = Tau * float(side) / float(sides);
        return Vec3(std::sin(polar) * std::sin(angle), std::cos(polar), std::sin(polar) * std::cos(angle));
    };
    const HalfColor paint = color;
    Mesh mesh;
    for (int ring = 0; ring < rings; ring++)
        for (int side = 0; side < sides; side++) {
            Vec3 corners[4] = {point(ring, side), point(ring, side + 1), point(ring + 1, side + 1),
                               point(ring + 1, side)};
            Vec3 outward = Normalized(corners[0] + corners[1] + corners[2] + corners[3]);
            const PackedNormal flat = outward;
            std::uint32_t v[4];
            for (int k = 0; k < 4; k++)
                v[k] = AddVertex(mesh, corners[k] * radius, smooth ? PackedNormal(corners[k]) : flat, paint);
            // At the poles two corners meet and the quad is a triangle.
            if (ring != 0) AddTriangle(mesh, v[0], v[1], v[2], outward);
            if (ring != rings - 1) AddTriangle(mesh, v[0], v[2], v[3], outward);
        }
    return mesh;
}

Mesh Extrude(const Extrusion& extrusion) {
    const auto& profile = extrusion.profile;
    const auto& path = extrusion.path;
    if (profile.size() < 2) throw ArgumentException("An extrusion needs a profile of two points or more");
    if (path.size() < 2) throw ArgumentException("An extrusion needs a path of two points or more");

    // Each point of the path gets a frame: across is the right of the direction there, averaged at the corners.
    std::vector<Vec3> across(path.size());
    for (std::size_t i = 0; i < path.size(); i++) {
        Vec3 before = i > 0 ? path[i] - path[i - 1] : Vec3(0);
        Vec3 after = i + 1 < path.size() ? path[i + 1] - path[i] : Vec3(0);
        Vec3 direction = Normalized(Normalized(before) + Normalized(after));
        if (direction == Vec3(0)) direction = Normalized(after != Vec3(0) ? after : before);
        across[i] = Normalized(glm::cross(Axis::Up, direction));
        if (across[i] == Vec3(0)) across[i] = Axis::Right;
        // Keep the width at a corner: the mitre is longer than the profile.
        Vec3 side = Normalized(glm::cross(Axis::Up, Normalized(after != Vec3(0) ? after : before)));
        float cosine = glm::dot(across[i], side);
        if (cosine > 0.2f) across[i] /= cosine;
    }
    auto place = [&](std::size_t i, Vec2 p) { return path[i] + across[i] * p.x + Axis::Up * p.y; };

    const HalfColor paint = extrusion.color;
    Mesh mesh;
    std::size_t edges = extrusion.closedProfile ? profile.size() : profile.size() - 1;
    for (std::size_t e = 0; e < edges; e++) {
        Vec2 p0 = profile[e], p1 = profile[(e + 1) % profile.size()];
        Vec2 d = p1 - p0;
        Vec2 left2D(-d.y, d.x);
        for (std::size_t i = 0; i + 1 < path.size(); i++) {
            auto normalAt = [&](std::size_t k) {
                return Normalized(Normalized(across[k]) * left2D.x + Axis::Up * left2D.y);
            };
            Vec3 here = normalAt(i), there = normalAt(i + 1);
            const PackedNormal n0 = here, n1 = there;
            auto a = AddVertex(mesh, place(i, p0), n0, paint);
            auto b = AddVertex(mesh, place(i, p1), n0, paint);
            auto c = AddVertex(mesh, place(i + 1, p1), n1, paint);
            auto f = AddVertex(mesh, place(i + 1, p0), n1, paint);
            Vec3 outward = here + there;
            AddTriangle(mesh, a, b, c, outward);
            AddTriangle(mesh, a, c, f, outward);
        }
    }
    if (extrusion.capEnds)
        for (std::size_t end : {std::size_t(0), path.size() - 1}) {
            Vec3 outward = end == 0 ? path[0] - path[1] : path[end] - path[end - 1];
            Vec3 normal = Normalized(outward);
            const PackedNormal packed = normal;
            auto first = std::uint32_t(mesh.vertices.size());
            for (Vec2 p : profile) AddVertex(mesh, place(end, p), packed, paint);
            for (std::uint32_t k = 2; k < profile.size(); k++)
                AddTriangle(mesh, first, first + k - 1, first + k, normal);
        }
    return mesh;
}

void Append(Mesh& into, const Part& part) {
    const Mat4& m = part.transform;
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
    bool mirrors = glm::determinant(glm::mat3(m)) < 0;
    auto first = std::uint32_t(into.vertices.size());
    // Grown by halves at least: a mesh built from many parts is copied a few times, not once a part.
    auto makeRoom = [](auto& list, std::size_t more) {
        if (list.capacity() < list.size() + more) list.reserve(std::max(list.size() + more, list.capacity() * 3 / 2));
    };
    // Written in place rather than pushed: the merged scenery and every building go through here.
    makeRoom(into.vertices, part.mesh.vertices.size());
    into.vertices.resize(first + part.mesh.vertices.size());
    Vertex* out = into.vertices.data() + first;
    // A part that is only moved or scaled evenly keeps its normals as they are. Any other pose turns each normal,
    // once for a run of corners that share one (the faces of a flat shape). A colour given for the part is packed once.
    const bool turns = normals != glm::mat3(normals[0][0]) || normals[0][0] <= 0;
    const std::optional<HalfColor> color = part.color ? std::optional<HalfColor>(*part.color) : std::nullopt;
    PackedNormal lastIn, lastOut = Normalized(normals * Vec3(lastIn));
    for (Vertex vertex : part.mesh.vertices) {
        vertex.position = Vec3(m * Vec4(vertex.position, 1));
        if (turns) {
            if (vertex.normal != lastIn) {
                lastIn = vertex.normal;
                lastOut = Normalized(normals * Vec3(vertex.normal));
            }
            vertex.normal = lastOut;
        }
        if (color) vertex.color = *color;
        *out++ = vertex;
    }
    const auto& indices = part.mesh.indices;
    const std::size_t whole = indices.size() / 3 * 3;
    makeRoom(into.indices, whole);
    const std::size_t start = into.indices.size();
    into.indices.resize(start + whole);
    std::uint32_t* to = into.indices.data() + start;
    for (std::size_t i = 0; i < whole; i += 3) {
        // A mirror turns each triangle inside out; swapping two corners turns it back.
        std::uint32_t a = indices[i] + first, b = indices[i + 1] + first, c = indices[i + 2] + first;
        if (mirrors) std::swap(b, c);
        to[i] = a, to[i + 1] = b, to[i + 2] = c;
    }
}

Mesh Merge(std::initializer_list<Part> parts) {
    Mesh mesh;
    for (const Part& part : parts) Append(mesh, part);
    return mesh;
}

Mat4 Pose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(eulerDegrees)) * glm::scale(Mat4(1), scale);
}

Bounds BoundsOf(const Mesh& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
    return bounds;
}

}  // namespace MeshKit
