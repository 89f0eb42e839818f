#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// Tints one renderer of the key box without touching the material it shares with others: every frame it writes
/// `DesiredColor` as "_Color" into the renderer's property block.
class SetColorKeyBox : public Component {
public:
    /// Fades the tint's alpha to 0 over `delay` seconds.
    void Fade(float delay);

    void OnCreate() override;
    void OnLateFrame() override;

    Color DesiredColor = Colors::White;
    /// The renderer on this object when left empty.
    Ref<MeshRenderer> renderer;

private:
    MaterialPropertyBlock _propertyBlock;
};
