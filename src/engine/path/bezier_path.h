#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// How the control points of a path's anchors are found.
enum class ControlMode {
    /// From the neighbouring anchors, so the curve passes smoothly through every anchor; they follow every edit.
    Automatic,
    /// As set; moving an anchor carries its two control points along.
    Free,
};

/// A chain of cubic Bézier curves through anchors, each anchor with a control point on either side. It is only the
/// shape, in whatever space its owner chooses; `VertexPath` samples it for following by distance.
///
/// Curve i runs from anchor i, pulled by its outgoing control point, to anchor i + 1, pulled by that one's incoming
/// control point. A closed path has one more curve, from the last anchor back to the first.
class BezierPath {
public:
    BezierPath() = default;
    /// With automatic control points.
    explicit BezierPath(std::vector<Vec3> anchors, bool closed = false);

    int AnchorCount() const { return int(_anchors.size()); }
    /// 0 with fewer than two anchors.
    int CurveCount() const;
    bool IsClosed() const { return _closed; }
    void SetClosed(bool closed);

    ControlMode Mode() const { return _mode; }
    /// Switching to automatic recomputes every control point.
    void SetMode(ControlMode mode);
    /// How far automatic control points reach towards the neighbouring anchors, as a fraction of the distance.
    float AutoControlLength() const { return _autoControlLength; }
    void SetAutoControlLength(float fraction);

    /// Throws `OutOfRangeException` for an index that is not an anchor's.
    Vec3 Anchor(int index) const;
    Vec3 ControlIn(int index) const;
    Vec3 ControlOut(int index) const;
    void SetAnchor(int index, Vec3 position);
    /// Switches the path to free control points.
    void SetControls(int index, Vec3 in, Vec3 out);

    /// At the end.
    void AddAnchor(Vec3 position);
    /// Before the anchor now at `index`; `index` may be the count, which appends.
    void InsertAnchor(int index, Vec3 position);
    void RemoveAnchor(int index);
    /// Moves every anchor and control point.
    void Translate(Vec3 offset);

    /// The point on curve `curve` at `t` in 0..1.
    Vec3 Evaluate(int curve, float t) const;
    /// The curve's derivative there; its direction is the way the path runs.
    Vec3 Derivative(int curve, float t) const;

    /// Changes with every edit, so a sampled copy knows when it is stale.
    std::uint32_t Version() const { return _version; }

private:
    int CheckIndex(int index) const;
    void Edited();
    void UpdateAutoControls();
    void Curve(int curve, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const;

    std::vector<Vec3> _anchors;
    std::vector<Vec3> _in;
    std::vector<Vec3> _out;
    bool _closed = false;
    ControlMode _mode = ControlMode::Automatic;
    float _autoControlLength = 0.3f;
    std::uint32_t _version = 0;
};
