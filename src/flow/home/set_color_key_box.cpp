#include "flow/home/set_color_key_box.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void SetColorKeyBox::OnCreate() {
    if (!renderer) renderer = Owner().Get<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    _own = std::make_shared<Material>(*renderer->material);
    renderer->material = _own;
}

void SetColorKeyBox::OnLateFrame() {
    if (!_own) return;
    _own->color = DesiredColor;
    if (DesiredColor.a < 1) _own->blend = BlendMode::Transparent;
}

void SetColorKeyBox::Fade(float delay) {
    Tweens::Fade(
        this, [this] { return DesiredColor.a; }, [this](float a) { DesiredColor.a = a; }, 0, delay)
        .SetUnscaled();
}
