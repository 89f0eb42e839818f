/*
 * Places a path in the world and resamples its vertices lazily, when `Vertices` finds the stored
 * curve version or pose out of date. Changing space or spacing clears `_sampled`, because neither
 * version number reflects them.
 */
#include "engine/path/path.h"

#include "engine/scene/scene_object.h"

void Path::SetSpace(PathSpace space) {
    _space = space;
    _sampled = false;
}

void Path::SetSpacing(float spacing) {
    _spacing = spacing;
    _sampled = false;
}

Mat4 Path::ToWorld() const {
    return _space == PathSpace::Local ? Owner().WorldMatrix() : Mat4(1);
}

Vec3 Path::AnchorInWorld(int index) const {
    return Vec3(ToWorld() * Vec4(_bezier.Anchor(index), 1));
}

void Path::SetAnchorInWorld(int index, Vec3 position) {
    _bezier.SetAnchor(index, _space == PathSpace::Local ? Owner().ToLocal(position) : position);
}

const VertexPath& Path::Vertices() const {
    bool local = _space == PathSpace::Local;
    // A world path uses a constant, so its owner's movement doesn't cause resampling.
    std::uint32_t pose = local ? Owner().PoseVersion() : 0;
    if (_sampled && _sampledVersion == _bezier.Version() && _sampledPose == pose) return _vertices;
    Mat4 toWorld = ToWorld();
    // A pose version also changes when nothing moved (a write of the same pose); keep the vertices then.
    if (!_sampled || _sampledVersion != _bezier.Version() || toWorld != _sampledMatrix)
        _vertices = VertexPath(_bezier, _spacing, toWorld);
    _sampled = true;
    _sampledVersion = _bezier.Version();
    // Stored even when the vertices were kept, so the next call returns early.
    _sampledPose = pose;
    _sampledMatrix = toWorld;
    return _vertices;
}
