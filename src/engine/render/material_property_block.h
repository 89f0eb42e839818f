#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct Material;

/// Values that one object draws over its shared material, by the material's property names, so that it can take a
/// tint of its own without a material of its own. "_Color" is the material's colour, which a mesh renderer draws over
/// its material; "_MainTex_ST" is the texture's scale (x, y) and offset (z, w), which a UI picture shows as the part of
/// its texture it draws.
class MaterialPropertyBlock {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view TextureScaleOffsetProperty = "_MainTex_ST";

    void SetColor(std::string_view name, Color color);
    void SetVector(std::string_view name, Vec4 value);
    /// Null when the block holds no value of that name.
    const Vec4* Find(std::string_view name) const;
    bool IsEmpty() const { return _values.empty(); }
    void Clear();
    /// Grows with every change, so that a renderer knows when to rebuild what it draws.
    unsigned Version() const { return _version; }

    /// `material` with this block's colour over it; a colour that is not opaque draws the surface see-through.
    Material Over(const Material& material) const;

private:
    std::vector<std::pair<std::string, Vec4>> _values;
    unsigned _version = 0;
};
