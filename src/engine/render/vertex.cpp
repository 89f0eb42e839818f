/*
 * Packs normals and colours into the words a vertex carries, and unpacks them, with GLM.
 */
#include "engine/render/vertex.h"

#include <glm/gtc/packing.hpp>

// A component of 1 becomes 511, so (0, 1, 0) gives the default word.
PackedNormal::PackedNormal(Vec3 normal)
    : bits(glm::packSnorm3x10_1x2(Vec4(glm::clamp(normal, Vec3(-1), Vec3(1)), 0))) {}

PackedNormal::operator Vec3() const {
    return Vec3(glm::unpackSnorm3x10_1x2(bits));
}

HalfColor::HalfColor(Color color)
    : redGreen(glm::packHalf2x16({color.r, color.g})), blueAlpha(glm::packHalf2x16({color.b, color.a})) {}

HalfColor::operator Color() const {
    Vec2 rg = glm::unpackHalf2x16(redGreen), ba = glm::unpackHalf2x16(blueAlpha);
    return {rg.x, rg.y, ba.x, ba.y};
}
