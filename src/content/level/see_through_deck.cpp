#include "content/level/see_through_deck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void SeeThroughDeck::OnCreate() {
    if (!renderer) renderer = Owner().Get<MeshRenderer>();
    // A property block takes the renderer out of the merged scenery, so it can fade on its own.
    _block.SetColor(MaterialPropertyBlock::ColorProperty, Colors::White);
    if (renderer) renderer->SetPropertyBlock(_block);
}

bool SeeThroughDeck::Covers() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 eye = camera->Owner().Position(), forward = camera->Owner().Forward();
    const Vec3 middle = Vec3(Owner().WorldMatrix() * glm::vec4(centre, 1));
    const float deckTop = middle.y;
    // Only a camera above the deck looking down can have it in the way.
    if (eye.y <= deckTop || forward.y >= 0) return false;
    const float z = eye.z + forward.z * (eye.y - deckTop) / -forward.y;
    return std::abs(z - middle.z) <= halfWidth + margin;
}

void SeeThroughDeck::OnLateFrame() {
    if (!renderer) {
        renderer = Owner().Get<MeshRenderer>();
        if (!renderer) return;
        renderer->SetPropertyBlock(_block);
    }
    const float target = Covers() ? FadedAlpha : 1;
    const float step = FadeSpeed * FrameTime::Delta();
    _alpha = _alpha < target ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    Color tint = Colors::White;
    tint.a = _alpha;
    _block.SetColor(MaterialPropertyBlock::ColorProperty, tint);
    renderer->SetPropertyBlock(_block);
}
