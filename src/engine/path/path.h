#pragma once

#include <cstdint>

#include "engine/path/bezier_path.h"
#include "engine/path/vertex_path.h"
#include "engine/scene/component.h"

/// The space a path's anchors and control points are given in.
enum class PathSpace {
    /// The owner's: the path moves, turns and scales with its object.
    Local,
    /// The world's, whatever the owner's pose.
    World,
};

/// A path placed in a scene: the editable curves, and their vertices in world space for following by distance.
/// Pieces of a route carry one each and are joined end to start (see `SetAnchorInWorld`).
class Path final : public Component {
public:
    Path() = default;
    explicit Path(BezierPath bezier, PathSpace space = PathSpace::Local) : _bezier(std::move(bezier)), _space(space) {}

    const BezierPath& Bezier() const { return _bezier; }
    /// For editing in place; the vertices follow on their next use.
    BezierPath& EditBezier() { return _bezier; }
    void SetBezier(BezierPath bezier) { _bezier = std::move(bezier); }

    PathSpace Space() const { return _space; }
    void SetSpace(PathSpace space);
    /// The longest gap between vertices, in world units; 1 unless set.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    /// An anchor in world space, whatever the path's own space.
    Vec3 AnchorInWorld(int index) const;
    void SetAnchorInWorld(int index, Vec3 position);
    Vec3 FirstAnchorInWorld() const { return AnchorInWorld(0); }
    Vec3 LastAnchorInWorld() const { return AnchorInWorld(_bezier.AnchorCount() - 1); }

    /// In world space. Sampled again when the curves have been edited or, for a local path, the owner has moved since
    /// the last call; the reference is good until then.
    const VertexPath& Vertices() const;

private:
    Mat4 ToWorld() const;

    BezierPath _bezier;
    PathSpace _space = PathSpace::Local;
    float _spacing = 1;
    mutable VertexPath _vertices;
    mutable bool _sampled = false;
    mutable std::uint32_t _sampledVersion = 0;
    mutable std::uint32_t _sampledPose = 0;
    mutable Mat4 _sampledMatrix{1};
};
