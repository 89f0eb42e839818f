/*
 * Queues a shared mesh at its owner's pose. The bounds and the overridden material are cached in
 * mutable members, which the const methods fill on demand.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_kit.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const std::uint32_t pose = Owner().PoseVersion();
    // A new pose alone only transforms the stored local box again, without walking the vertices.
    // _boundsOf starts null, so the first call computes both boxes and the initial pose number 0
    // cannot pass for a hit.
    if (_boundsOf != mesh.get()) {
        _localBounds = MeshKit::BoundsOf(*mesh);
        _boundsOf = mesh.get();
    } else if (pose == _worldBoundsPose) {
        return _worldBounds;
    }
    _worldBounds = _localBounds.Transformed(Owner().WorldMatrix());
    _worldBoundsPose = pose;
    return _worldBounds;
}

void MeshRenderer::Collect(RenderQueue& queue, const CameraView&) const {
    if (!mesh || !material || mesh->indices.empty()) return;
    queue.Add({.mesh = mesh,
               .model = Owner().WorldMatrix(),
               .material = Drawn(),
               .worldBounds = WorldBounds(),
               .castShadows = castShadows,
               .shadowMesh = shadowMesh});
}

const SharedMaterial& MeshRenderer::Drawn() const {
    if (_block.IsEmpty()) return material;
    if (!_drawn || _drawnFrom != material || _drawnVersion != _block.Version()) {
        _drawn = Share(_block.Over(*material));
        _drawnFrom = material;
        _drawnVersion = _block.Version();
    }
    return _drawn;
}
