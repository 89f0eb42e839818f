#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

enum class LineAlignment {
    /// The ribbon turns to face the camera.
    View,
    /// The ribbon lies flat, facing up: lines painted on the road.
    Flat,
};

/// A polyline of some width whose colour runs along a gradient from its first point to its last.
class LineRenderer : public Renderer {
public:
    LineRenderer() { castShadows = false; }

    /// In world space, or in the object's space when `worldSpace` is off.
    std::vector<Vec3> points;
    bool worldSpace = true;
    float width = 0.3f;
    Gradient gradient;
    LineAlignment alignment = LineAlignment::View;
    /// Multiplies the gradient; transparent by default so that the gradient's alpha shows.
    SharedMaterial material;

    void AddPoint(Vec3 point) { points.push_back(point); }

    /// The ribbon as the camera sees it; empty with fewer than two points.
    Mesh BuildMesh(const CameraView& view) const;

    Bounds WorldBounds() const override;
    void Collect(RenderQueue& queue, const CameraView& view) const override;
};
