/*
 * Builds each material on its first request and keeps it in a function-local static, so every
 * later call returns the same one and meshes asking for the same look share it.
 */
#include "content/kit/materials.h"

namespace kit::materials {

const SharedMaterial& Plain() {
    static const SharedMaterial material = Share(Material{});
    return material;
}

const SharedMaterial& Ground() {
    static const SharedMaterial material = Share(Material{.drawnLast = true});
    return material;
}

const SharedMaterial& Paint() {
    static const SharedMaterial material = Share(Material{.depthBias = 4});
    return material;
}

const SharedMaterial& Glow() {
    static const SharedMaterial material = Share(Material{.lit = false, .receiveShadows = false});
    return material;
}

}  // namespace kit::materials
