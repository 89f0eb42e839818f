/*
 * Turns a polyline into a ribbon of triangles, two vertices per point, and queues it. The shape
 * depends on the camera, so Collect builds a new mesh on each call and submits it as transient.
 * BuildMesh already works in world space, which is why the model matrix is the identity.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace {

const SharedMaterial& LineMaterial() {
    static const SharedMaterial material =
        Share(Material{.blend = BlendMode::Transparent, .lit = false, .depthBias = 2});
    return material;
}

}  // namespace

Mesh LineRenderer::BuildMesh(const CameraView& view) const {
    Mesh mesh;
    if (points.size() < 2) return mesh;
    std::vector<Vec3> world(points);
    if (!worldSpace)
        for (Vec3& point : world) point = Owner().ToWorld(point);

    // Colours run by the distance along the line, not by the point count.
    std::vector<float> along(world.size(), 0);
    for (std::size_t i = 1; i < world.size(); i++) along[i] = along[i - 1] + glm::length(world[i] - world[i - 1]);
    // A line whose points all coincide has no length; dividing by 1 puts every point at gradient
    // position 0 instead of producing NaN.
    float total = along.back() > 0 ? along.back() : 1;

    float half = width * 0.5f;
    for (std::size_t i = 0; i < world.size(); i++) {
        Vec3 before = i > 0 ? world[i] - world[i - 1] : Vec3(0);
        Vec3 after = i + 1 < world.size() ? world[i + 1] - world[i] : Vec3(0);
        Vec3 tangent = Normalized(Normalized(before) + Normalized(after));
        // Where the line doubles straight back, the two unit directions cancel, as (1, 0, 0) and
        // (-1, 0, 0) do; the outgoing segment then decides.
        if (tangent == Vec3(0)) tangent = Normalized(after != Vec3(0) ? after : before);
        Vec3 facing = alignment == LineAlignment::Flat ? Axis::Up : Normalized(view.position - world[i]);
        Vec3 side = Normalized(glm::cross(facing, tangent));
        if (side == Vec3(0)) side = view.right;
        const HalfColor color = gradient.Evaluate(along[i] / total);
        const PackedNormal normal = facing;
        mesh.vertices.push_back({world[i] - side * half, normal, color, {0, along[i] / total}});
        mesh.vertices.push_back({world[i] + side * half, normal, color, {1, along[i] / total}});
    }
    for (std::uint32_t i = 0; i + 1 < world.size(); i++) {
        // Point i owns vertices 2i and 2i + 1, so segment 1 joins 2 and 3 to 4 and 5.
        std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        // Both windings: a line is seen from whichever side, mirrored or not.
        mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c, a, d, b, a, c, d});
    }
    return mesh;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (Vec3 point : points) bounds.Add(worldSpace ? point : Owner().ToWorld(point));
    // The ribbon reaches half the width from its points, so a full width of padding covers it
    // whichever way it turns.
    if (!bounds.IsEmpty()) bounds = {bounds.min - Vec3(width), bounds.max + Vec3(width)};
    return bounds;
}

void LineRenderer::Collect(RenderQueue& queue, const CameraView& view) const {
    if (points.size() < 2) return;
    queue.Add({.mesh = Share(BuildMesh(view)),
               .model = Mat4(1),
               .material = material ? material : LineMaterial(),
               .worldBounds = WorldBounds(),
               .castShadows = castShadows,
               .transient = true});
}
