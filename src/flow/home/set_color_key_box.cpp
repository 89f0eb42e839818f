/*
 * Writes a tint to a renderer late in each frame, so the fade only has to change the stored
 * colour.
 */
#include "flow/home/set_color_key_box.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void SetColorKeyBox::OnCreate() {
    if (!renderer) renderer = Owner().Get<MeshRenderer>();
}

void SetColorKeyBox::OnLateFrame() {
    if (!renderer) return;
    _propertyBlock.SetColor(MaterialPropertyBlock::ColorProperty, DesiredColor);
    renderer->SetPropertyBlock(_propertyBlock);
}

void SetColorKeyBox::Fade(float delay) {
    // Unscaled, so the fade also runs while game time stands still.
    Tweens::Fade(
        this, [this] { return DesiredColor.a; }, [this](float a) { DesiredColor.a = a; }, 0, delay)
        .SetUnscaled();
}
