/*
 * Keeps a short list of named vectors, searched linearly, and lays the colour entry over a copy of
 * a material. The version moves only when the stored contents change: setting an equal value or
 * clearing an empty block leaves it alone.
 */
#include "engine/render/material_property_block.h"

#include <algorithm>

#include "engine/render/material.h"

void MaterialPropertyBlock::SetColor(std::string_view name, Color color) {
    SetVector(name, {color.r, color.g, color.b, color.a});
}

void MaterialPropertyBlock::SetVector(std::string_view name, Vec4 value) {
    auto found = std::ranges::find(_values, name, [](const auto& entry) { return std::string_view(entry.first); });
    if (found == _values.end())
        _values.emplace_back(std::string(name), value);
    else if (found->second == value)
        return;
    else
        found->second = value;
    _version++;
}

// The pointer aims into the vector, so adding a name or clearing the block invalidates it.
const Vec4* MaterialPropertyBlock::Find(std::string_view name) const {
    auto found = std::ranges::find(_values, name, [](const auto& entry) { return std::string_view(entry.first); });
    return found == _values.end() ? nullptr : &found->second;
}

void MaterialPropertyBlock::Clear() {
    if (_values.empty()) return;
    _values.clear();
    _version++;
}

Material MaterialPropertyBlock::Over(const Material& material) const {
    Material drawn = material;
    if (const Vec4* color = Find(ColorProperty)) {
        drawn.color = {color->x, color->y, color->z, color->w};
        // Alpha 0.5 turns Opaque into Transparent, but an Additive material stays additive.
        if (color->w < 1 && drawn.blend == BlendMode::Opaque) drawn.blend = BlendMode::Transparent;
    }
    return drawn;
}
