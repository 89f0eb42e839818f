#pragma once

#include "engine/render/material.h"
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

    Bounds WorldBounds() const override;
    void Collect(RenderQueue& queue, const CameraView& view) const override;

protected:
    bool IsStaticScenery() const override { return isStatic && mesh && material; }

private:
    mutable const Mesh* _boundsOf = nullptr;
    mutable Bounds _localBounds;
};
