#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/vertex.h"

/// Triangles, three indices each. The front of (a, b, c) is the side that `cross(b - a, c - a)` points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return int(indices.size() / 3); }
};

/// A finished mesh, shared by everything that shows it.
using SharedMesh = std::shared_ptr<const Mesh>;

/// Sheds the room that building by appending left in the arrays: a finished mesh never grows, and a street's
/// scenery holds thousands of them.
inline SharedMesh Share(Mesh mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}
