#pragma once

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/render/mesh.h"

/// What a player would see wrong in a mesh, found by looking at its triangles.
namespace MeshChecks {

using Key = std::tuple<long, long, long>;

inline Key KeyOf(Vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

/// Edges used by one triangle without the opposite one beside it: holes and faces wound the wrong way. A closed
/// mesh has none.
inline int OpenEdges(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int k = 0; k < 3; k++) {
            Key a = KeyOf(mesh.vertices[mesh.indices[i + k]].position);
            Key b = KeyOf(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
            if (a == b) continue;
            auto opposite = edges.find({b, a});
            if (opposite != edges.end() && opposite->second > 0) {
                if (--opposite->second == 0) edges.erase(opposite);
            } else {
                edges[{a, b}]++;
            }
        }
    int open = 0;
    for (const auto& [edge, count] : edges) open += count;
    return open;
}

/// Positive when the faces point outwards.
inline float Volume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return float(volume);
}

/// Triangles whose normals point away from their front: they would be lit from behind.
inline int BackLitTriangles(const Mesh& mesh) {
    int wrong = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-9f) continue;
        // A unit normal packed into ten bits a component is off its length by less than two thousandths.
        for (const Vertex* v : {&a, &b, &c})
            if (Vec3 normal = v->normal; glm::dot(face, normal) <= 0 || std::abs(glm::length(normal) - 1) > 2e-3f) {
                wrong++;
                break;
            }
    }
    return wrong;
}

namespace detail {

inline float Area(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); i++) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) / 2;
}

/// The overlap of two triangles of one plane, as an area.
inline float Overlap(std::vector<Vec2> subject, const std::vector<Vec2>& clip) {
    float sign = (clip[1] - clip[0]).x * (clip[2] - clip[0]).y - (clip[1] - clip[0]).y * (clip[2] - clip[0]).x;
    for (int e = 0; e < 3 && !subject.empty(); e++) {
        Vec2 p = clip[e], q = clip[(e + 1) % 3];
        auto inside = [&](Vec2 v) { return sign * ((q - p).x * (v - p).y - (q - p).y * (v - p).x) >= 0; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < subject.size(); i++) {
            Vec2 a = subject[i], b = subject[(i + 1) % subject.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) kept.push_back(a);
            if (ia != ib) {
                float da = (q - p).x * (a - p).y - (q - p).y * (a - p).x;
                float db = (q - p).x * (b - p).y - (q - p).y * (b - p).x;
                kept.push_back(glm::mix(a, b, da / (da - db)));
            }
        }
        subject = std::move(kept);
    }
    return subject.size() < 3 ? 0 : Area(subject);
}

}  // namespace detail

/// Pairs of differently coloured triangles that lie on one another, facing the same way, within `gap` metres: they
/// flicker as the camera moves. Gives a description of the first few. In a whole scene seen from above, undersides
/// may be left out: nobody sees them.
inline std::vector<std::string> ZFighting(const Mesh& mesh, float gap = 0.003f, bool undersides = true,
                                          int report = 3) {
    struct Face {
        Vec3 normal;
        float offset;
        Vec3 corners[3];
        Color color;
    };
    // Faces grouped by their plane, coarsely; neighbouring groups are compared too.
    std::map<std::tuple<long, long, long, long>, std::vector<Face>> planes;
    constexpr float Step = 0.01f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Face face;
        for (int k = 0; k < 3; k++) face.corners[k] = mesh.vertices[mesh.indices[i + k]].position;
        Vec3 n = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
        if (glm::length(n) < 1e-8f) continue;
        face.normal = glm::normalize(n);
        if (!undersides && face.normal.y < -0.5f) continue;
        face.offset = glm::dot(face.normal, face.corners[0]);
        face.color = mesh.vertices[mesh.indices[i]].color;
        planes[{std::lround(face.normal.x * 100), std::lround(face.normal.y * 100), std::lround(face.normal.z * 100),
                long(std::floor(face.offset / Step))}]
            .push_back(face);
    }
    std::vector<std::string> found;
    auto compare = [&](const Face& a, const Face& b) {
        if (a.color == b.color || glm::dot(a.normal, b.normal) < 0.9999f || std::abs(a.offset - b.offset) > gap) return;
        Vec3 u = glm::normalize(a.corners[1] - a.corners[0]), v = glm::cross(a.normal, u);
        auto flat = [&](const Face& f) {
            std::vector<Vec2> points;
            for (Vec3 p : f.corners) points.push_back({glm::dot(p, u), glm::dot(p, v)});
            return points;
        };
        float area = detail::Overlap(flat(a), flat(b));
        if (area > 1e-5f && int(found.size()) < report)
            found.push_back(fmt::format(
                "{:.4f} m² at ({:.3f}, {:.3f}, {:.3f}) and ({:.3f}, {:.3f}, {:.3f}) facing ({:.2f}, "
                "{:.2f}, {:.2f}), colours {:.2f} {:.2f} {:.2f} and {:.2f} {:.2f} {:.2f}",
                area, a.corners[0].x, a.corners[0].y, a.corners[0].z, b.corners[0].x, b.corners[0].y, b.corners[0].z,
                a.normal.x, a.normal.y, a.normal.z, a.color.r, a.color.g, a.color.b, b.color.r, b.color.g, b.color.b));
        else if (area > 1e-5f && int(found.size()) == report)
            found.push_back("and more");
    };
    for (auto& [key, faces] : planes) {
        for (std::size_t i = 0; i < faces.size(); i++)
            for (std::size_t j = i + 1; j < faces.size(); j++) compare(faces[i], faces[j]);
        auto [x, y, z, d] = key;
        if (auto next = planes.find({x, y, z, d + 1}); next != planes.end())
            for (const Face& a : faces)
                for (const Face& b : next->second) compare(a, b);
    }
    return found;
}

}  // namespace MeshChecks
