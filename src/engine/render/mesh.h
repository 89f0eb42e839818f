#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Color color;
    Vec2 uv{0};
};

/// Triangles, three indices each. The front of (a, b, c) is the side that `cross(b - a, c - a)` points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return int(indices.size() / 3); }
};

/// A finished mesh, shared by everything that shows it.
using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}
