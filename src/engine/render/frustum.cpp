#include "engine/render/frustum.h"

Frustum::Frustum(const Mat4& m) {
    Mat4 t = glm::transpose(m);
    // Each plane is the last row plus or minus one of the others (Gribb and Hartmann).
    for (int axis = 0; axis < 3; axis++) {
        _planes[axis * 2] = t[3] + t[axis];
        _planes[axis * 2 + 1] = t[3] - t[axis];
    }
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const Vec4& plane : _planes) {
        // The corner of the box farthest along the plane's normal.
        Vec3 corner = glm::mix(bounds.min, bounds.max, glm::greaterThanEqual(Vec3(plane), Vec3(0)));
        if (glm::dot(Vec3(plane), corner) + plane.w < 0) return false;
    }
    return true;
}

bool Frustum::IntersectsSweep(const Bounds& bounds, Vec3 travel) const {
    if (bounds.IsEmpty()) return false;
    // The swept shape is the hull of the box at both ends; it is outside a plane only when both ends are.
    for (const Vec4& plane : _planes) {
        Vec3 corner = glm::mix(bounds.min, bounds.max, glm::greaterThanEqual(Vec3(plane), Vec3(0)));
        float reach = glm::dot(Vec3(plane), corner) + plane.w;
        if (reach < 0 && reach + glm::dot(Vec3(plane), travel) < 0) return false;
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    for (const Vec4& plane : _planes)
        if (glm::dot(Vec3(plane), point) + plane.w < 0) return false;
    return true;
}
