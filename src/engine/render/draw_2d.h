#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

/// A rectangle of screen pixels from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex2D {
    /// Where `Draw2DItem::transform` takes it; for a screen overlay these are pixels from the bottom left.
    Vec3 position{0};
    Vec2 uv{0};
    /// Multiplies the texture, premultiplied by nothing: straight alpha.
    Color color;
};

/// One run of triangles with the same texture and state, or a hook that draws something else at that place in the
/// order (a 3D model between UI elements).
struct Draw2DItem {
    /// Null samples plain white.
    SharedTexture texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// From `Vertex2D::position` to clip space.
    Mat4 transform{1};
    /// Nothing outside this is drawn; the whole screen when it is empty.
    PixelRect clip;
    /// Shows the texture in grey, for disabled controls.
    bool greyscale = false;
    /// When set, the renderer calls this here instead of drawing triangles.
    std::function<void()> custom;
};

/// What the UI draws over the 3D view in a frame, in order: later items cover earlier ones. No depth test.
struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Draw2DItem> items;

    void Clear() {
        vertices.clear();
        indices.clear();
        items.clear();
    }
};
