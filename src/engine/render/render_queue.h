#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// How one camera sees the world in this frame, for renderers that face it.
struct CameraView {
    Vec3 position{0};
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    Mat4 view{1};
    /// Includes the mirror.
    Mat4 projection{1};
    bool mirrored = false;
};

/// One mesh to draw with one material.
struct RenderItem {
    SharedMesh mesh;
    Mat4 model{1};
    SharedMaterial material;
    Bounds worldBounds;
    bool castShadows = true;
    /// What the shadow map draws in the mesh's place, when it has a coarser shape that throws the same shadow.
    SharedMesh shadowMesh;
    /// Built for this frame only: the device streams it instead of keeping a copy.
    bool transient = false;
    /// Draws only this many indices from `firstIndex`; 0 draws the whole mesh.
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// Puts opaque items in the order they are best drawn in, as seen from `eye`: nearest first, so that what they hide is
/// never shaded, and those whose material is drawn last after all the rest.
void SortOpaque(std::vector<const RenderItem*>& items, Vec3 eye);
/// Puts blended items in the order they must be drawn in, as seen from `eye`: farthest first, so that each blends over
/// what is behind it.
void SortBlended(std::vector<const RenderItem*>& items, Vec3 eye);

/// What the renderers hand to the frame for one camera.
class RenderQueue {
public:
    void Add(RenderItem item) { _items.push_back(std::move(item)); }
    const std::vector<RenderItem>& Items() const { return _items; }
    void Clear() { _items.clear(); }

private:
    std::vector<RenderItem> _items;
};
