/*
 * Builds a four-cornered mesh in world space for each camera that asks, because the corners may
 * depend on that camera. Only the material is kept between calls.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

Bounds SpriteRenderer::WorldBounds() const {
    Vec3 scale = glm::abs(Owner().WorldScale());
    // The full diagonal at the largest scale: a 3 by 4 sprite gives 5, the farthest a corner can
    // be from a pivot within 0..1, however it is turned.
    float radius = glm::length(size * Vec2(std::max({scale.x, scale.y, scale.z})));
    return Bounds::Around(Owner().Position(), Vec3(radius));
}

void SpriteRenderer::Collect(RenderQueue& queue, const CameraView& view) const {
    // The colour travels in the vertices, so changing it needs no new material.
    if (!_material || _materialTexture != texture || _materialBlend != blend) {
        _material = Share(Material{.texture = texture, .blend = blend, .lit = false, .doubleSided = true});
        _materialTexture = texture;
        _materialBlend = blend;
    }
    Vec3 scale = Owner().WorldScale();
    Vec3 right, up;
    if (faceCamera) {
        // Facing the camera means lying in its picture plane; a mirrored camera flips its right, so flip back.
        right = view.right * (view.mirrored ? -1.f : 1.f) * scale.x;
        up = view.up * scale.y;
    } else {
        right = Owner().Right() * scale.x;
        up = Owner().Up() * scale.y;
    }
    // The bottom left corner: 2 wide with pivot 0.5 starts 1 to the left of the object.
    Vec3 origin = Owner().Position() - right * (pivot.x * size.x) - up * (pivot.y * size.y);
    const PackedNormal normal = Normalized(glm::cross(right, up));
    const HalfColor tint = color;
    Mesh mesh;
    // V runs downwards, so the bottom corners take 1.
    mesh.vertices = {{origin, normal, tint, {0, 1}},
                     {origin + right * size.x, normal, tint, {1, 1}},
                     {origin + right * size.x + up * size.y, normal, tint, {1, 0}},
                     {origin + up * size.y, normal, tint, {0, 0}}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    queue.Add({.mesh = Share(std::move(mesh)),
               .model = Mat4(1),
               .material = _material,
               .worldBounds = WorldBounds(),
               .castShadows = castShadows,
               .transient = true});
}
