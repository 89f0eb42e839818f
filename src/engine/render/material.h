#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture.h"

enum class BlendMode {
    Opaque,
    /// Straight alpha over what is behind; drawn after everything opaque, farthest first, without writing depth.
    Transparent,
    /// Adds light: glows and sparks.
    Additive,
};

/// How a surface looks. Shared by every renderer that shows it; the renderer merges static scenery per material, so
/// fewer materials mean fewer draws.
struct Material {
    /// Multiplies the vertex colours and the texture.
    Color color = Colors::White;
    /// Null samples plain white.
    SharedTexture texture;
    BlendMode blend = BlendMode::Opaque;
    /// Unlit surfaces show their colour as it is: no sun, no shade, no shadow.
    bool lit = true;
    bool receiveShadows = true;
    /// Faces are drawn from behind too (thin leaves, flags).
    bool doubleSided = false;
    bool fog = true;
    /// Pulls the surface towards the camera in depth by this many steps, so that markings painted on a surface (lane
    /// lines on asphalt) win against it instead of flickering.
    int depthBias = 0;
    /// Opaque and drawn after the rest of the opaque world, however near: a surface that everything else stands on
    /// (the ground) is hidden nearly everywhere, and drawn last, only what shows of it is shaded.
    bool drawnLast = false;
};

using SharedMaterial = std::shared_ptr<const Material>;

inline SharedMaterial Share(Material material) {
    return std::make_shared<const Material>(std::move(material));
}
