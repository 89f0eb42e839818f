#include "engine/render/bounds.h"

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    // The centre moves; the half size is spread over the axes by the absolute matrix.
    Vec3 centre = Vec3(transform * Vec4(Centre(), 1));
    Vec3 half = (max - min) * 0.5f;
    Vec3 extent{0};
    for (int column = 0; column < 3; column++) extent += glm::abs(Vec3(transform[column])) * half[column];
    return {centre - extent, centre + extent};
}
