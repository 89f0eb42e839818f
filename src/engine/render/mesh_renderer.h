#pragma once

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Shows a shared mesh with a material at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(SharedMesh mesh, SharedMaterial material, bool isStatic = false)
        : mesh(std::move(mesh)), material(std::move(material)), isStatic(isStatic) {}

    SharedMesh mesh;
    SharedMaterial material;
    /// Scenery that never moves once it is live: merged with others of its material into few draws. Changing the
    /// pose of a static object shows only when it is enabled again.
    bool isStatic = false;
    /// Drawn into the shadow map instead of `mesh` when set: fewer triangles with the outline the light sees, for
    /// moving models whose detail (lamps, hubs, trim) lies inside their shadow. Not used by static scenery.
    SharedMesh shadowMesh;

    /// Drawn over `material` for this renderer only; the material stays shared.
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

    Bounds WorldBounds() const override;
    void Collect(RenderQueue& queue, const CameraView& view) const override;

protected:
    bool IsStaticScenery() const override { return isStatic && mesh && material && _block.IsEmpty(); }

private:
    /// The material with the block over it, made again only when either changes.
    const SharedMaterial& Drawn() const;

    MaterialPropertyBlock _block;
    mutable SharedMaterial _drawn;
    mutable SharedMaterial _drawnFrom;
    mutable unsigned _drawnVersion = 0;
    mutable const Mesh* _boundsOf = nullptr;
    mutable Bounds _localBounds;
    /// The world bounds at the owner's pose version `_worldBoundsPose`: every frame asks for them several times,
    /// and most scenery never moves.
    mutable Bounds _worldBounds;
    mutable std::uint32_t _worldBoundsPose = 0;
};
