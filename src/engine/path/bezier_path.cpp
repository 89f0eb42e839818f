/*
 * Keeps three parallel arrays, so an anchor and its two control points share one index, and
 * evaluates cubic Bézier curves from them. Edits change the arrays or settings and end in
 * `Edited`, which recomputes automatic control points and then raises the version; `Translate`
 * raises it directly. Indices are checked before an array is changed, so a bad one throws with the
 * path as it was. Evaluation goes through `Curve`, which gathers a curve's four points.
 */
#include "engine/path/bezier_path.h"

#include <fmt/format.h>

#include "engine/core/exceptions.h"

namespace {

// Gives zero instead of dividing by a tiny length, so coincident points put a control point on its
// anchor rather than at NaN.
Vec3 Direction(Vec3 v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

}  // namespace

// `_in` and `_out` copy the member `_anchors`, which is declared before them and so already holds
// the moved points. A lone anchor keeps both control points on itself.
BezierPath::BezierPath(std::vector<Vec3> anchors, bool closed)
    : _anchors(std::move(anchors)), _in(_anchors), _out(_anchors), _closed(closed) {
    UpdateAutoControls();
}

int BezierPath::CurveCount() const {
    int count = AnchorCount();
    if (count < 2) return 0;
    return _closed ? count : count - 1;
}

void BezierPath::SetClosed(bool closed) {
    _closed = closed;
    Edited();
}

// Switching to free keeps the current control points as the starting shape.
void BezierPath::SetMode(ControlMode mode) {
    _mode = mode;
    Edited();
}

void BezierPath::SetAutoControlLength(float fraction) {
    _autoControlLength = fraction;
    Edited();
}

int BezierPath::CheckIndex(int index) const {
    if (index < 0 || index >= AnchorCount())
        throw OutOfRangeException(fmt::format("The path has no anchor {} (it has {}).", index, AnchorCount()));
    return index;
}

Vec3 BezierPath::Anchor(int index) const {
    return _anchors[CheckIndex(index)];
}

Vec3 BezierPath::ControlIn(int index) const {
    return _in[CheckIndex(index)];
}

Vec3 BezierPath::ControlOut(int index) const {
    return _out[CheckIndex(index)];
}

void BezierPath::SetAnchor(int index, Vec3 position) {
    // The index check runs here, ahead of the unchecked accesses below.
    Vec3 offset = position - _anchors[CheckIndex(index)];
    _anchors[index] = position;
    _in[index] += offset;
    _out[index] += offset;
    Edited();
}

void BezierPath::SetControls(int index, Vec3 in, Vec3 out) {
    CheckIndex(index);
    // Must come before `Edited`, which in automatic mode would overwrite the two points just set.
    _mode = ControlMode::Free;
    _in[index] = in;
    _out[index] = out;
    Edited();
}

void BezierPath::AddAnchor(Vec3 position) {
    InsertAnchor(AnchorCount(), position);
}

void BezierPath::InsertAnchor(int index, Vec3 position) {
    if (index != AnchorCount()) CheckIndex(index);
    _anchors.insert(_anchors.begin() + index, position);
    _in.insert(_in.begin() + index, position);
    _out.insert(_out.begin() + index, position);
    if (_mode == ControlMode::Free && AnchorCount() > 1) {
        // A new anchor in a hand-shaped path gets controls along its neighbours, a third of the way to each.
        Vec3 previous = _anchors[index > 0 ? index - 1 : index + 1];
        Vec3 next = _anchors[index + 1 < AnchorCount() ? index + 1 : index - 1];
        Vec3 along = Direction(next - previous);
        if (index == 0) along = -along;
        _in[index] = position - along * glm::distance(position, previous) / 3.f;
        _out[index] = position + along * glm::distance(position, next) / 3.f;
    }
    Edited();
}

void BezierPath::RemoveAnchor(int index) {
    CheckIndex(index);
    _anchors.erase(_anchors.begin() + index);
    _in.erase(_in.begin() + index);
    _out.erase(_out.begin() + index);
    Edited();
}

void BezierPath::Translate(Vec3 offset) {
    // Automatic control points depend only on differences between anchors, so shifting everything
    // alike needs no recomputation.
    for (auto* points : {&_anchors, &_in, &_out})
        for (Vec3& point : *points) point += offset;
    _version++;
}

void BezierPath::Edited() {
    if (_mode == ControlMode::Automatic) UpdateAutoControls();
    _version++;
}

void BezierPath::UpdateAutoControls() {
    int count = AnchorCount();
    if (count < 2) return;
    auto neighbour = [&](int index) -> const Vec3* {
        // Adding `count` keeps the remainder from going negative: with 4 anchors, index -1 becomes
        // 3.
        if (_closed) return &_anchors[(index + count) % count];
        return index >= 0 && index < count ? &_anchors[index] : nullptr;
    };
    // Inner anchors: the tangent halves the angle between the ways to the neighbours, so corners round off evenly.
    for (int i = 0; i < count; i++) {
        const Vec3* previous = neighbour(i - 1);
        const Vec3* next = neighbour(i + 1);
        if (!previous || !next) continue;
        Vec3 anchor = _anchors[i];
        // Both directions have length 1, so the distances don't skew the tangent. With the
        // previous anchor at (-10,0,0), this one at the origin and the next at (0,0,2), it is
        // (0.71,0,0.71); at fraction 0.3 the control points lie 3 back and 0.6 ahead.
        Vec3 tangent = Direction(Direction(*next - anchor) - Direction(*previous - anchor));
        // The difference vanishes when both neighbours lie the same way. In a closed path of two
        // anchors they are the same point, so this is zero too and the curves run straight.
        if (tangent == Vec3(0)) tangent = Direction(*next - *previous);
        _in[i] = anchor - tangent * glm::distance(anchor, *previous) * _autoControlLength;
        _out[i] = anchor + tangent * glm::distance(anchor, *next) * _autoControlLength;
    }
    if (_closed) return;
    // The ends aim at the control point facing them, or straight at the other end of a single curve.
    Vec3 first = _anchors[0], second = _anchors[1];
    Vec3 last = _anchors[count - 1], beforeLast = _anchors[count - 2];
    // Read after the loop, which has set these inner control points. With two anchors 10 apart and
    // fraction 0.3, the facing control points land at 3 and 7.
    Vec3 firstAim = count > 2 ? _in[1] : second;
    Vec3 lastAim = count > 2 ? _out[count - 2] : beforeLast;
    _out[0] = first + Direction(firstAim - first) * glm::distance(first, second) * _autoControlLength;
    // Mirrored through the anchor; an open path's curves don't read this one or the last anchor's
    // outgoing one.
    _in[0] = first - (_out[0] - first);
    _in[count - 1] = last + Direction(lastAim - last) * glm::distance(last, beforeLast) * _autoControlLength;
    _out[count - 1] = last - (_in[count - 1] - last);
}

void BezierPath::Curve(int curve, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
    if (curve < 0 || curve >= CurveCount())
        throw OutOfRangeException(fmt::format("The path has no curve {} (it has {}).", curve, CurveCount()));
    // Wraps only for a closed path's last curve. The check above also rules out a remainder by
    // zero, as an empty path has no curves.
    int next = (curve + 1) % AnchorCount();
    p0 = _anchors[curve];
    p1 = _out[curve];
    p2 = _in[next];
    p3 = _anchors[next];
}

Vec3 BezierPath::Evaluate(int curve, float t) const {
    Vec3 p0, p1, p2, p3;
    Curve(curve, p0, p1, p2, p3);
    // Values of `t` beyond the ends hold at the end anchors.
    if (t <= 0) return p0;
    if (t >= 1) return p3;
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierPath::Derivative(int curve, float t) const {
    Vec3 p0, p1, p2, p3;
    Curve(curve, p0, p1, p2, p3);
    t = Clamp01(t);
    float u = 1 - t;
    // Not normalised: at `t` 0 it is 3 * (p1 - p0), which is zero when the control point sits on
    // its anchor.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}
