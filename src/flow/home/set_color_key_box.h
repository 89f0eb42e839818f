#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class MeshRenderer;
struct Material;

/// Tints one renderer of the key box without touching the material it shares with others: the renderer gets a copy
/// of its own, and every frame the copy takes `DesiredColor`.
class SetColorKeyBox : public Component {
public:
    /// Fades the tint's alpha to 0 over `delay` seconds.
    void Fade(float delay);

    void OnCreate() override;
    void OnLateFrame() override;

    Color DesiredColor = Colors::White;
    Ref<MeshRenderer> renderer;

private:
    std::shared_ptr<Material> _own;
};
