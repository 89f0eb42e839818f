#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// A unit normal as the device reads it: three signed ten-bit components in one word. Ten bits lose nothing a lit
/// face shows. Made from a `Vec3` and read back as one; arithmetic unpacks, computes and packs again.
struct PackedNormal {
    /// Straight up.
    constexpr PackedNormal() = default;
    PackedNormal(Vec3 normal);
    operator Vec3() const;

    friend constexpr bool operator==(PackedNormal, PackedNormal) = default;

    std::uint32_t bits = 511u << 10;
};

/// A colour as the device reads it: four half floats, so a light brighter than white keeps its range.
struct HalfColor {
    /// White.
    constexpr HalfColor() = default;
    HalfColor(Color color);
    operator Color() const;

    friend constexpr bool operator==(HalfColor, HalfColor) = default;

    std::uint32_t redGreen = 0x3c003c00, blueAlpha = 0x3c003c00;
};

/// One corner of a mesh, laid out as the device reads it, so a mesh goes up without a copy.
struct Vertex {
    Vec3 position{0};
    PackedNormal normal;
    HalfColor color;
    Vec2 uv{0};
};
static_assert(sizeof(Vertex) == 32);
