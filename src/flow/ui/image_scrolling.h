#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

class UiImage;

namespace Scripts::UI {

/// Slides the picture of the image on the same object across it, wrapping round: a moving pattern behind a panel.
class ImageScrolling final : public Component {
public:
    /// Texture widths per frame, not scaled by frame time.
    float speed = 0;
    Vec2 direction{0};

    /// The picture's offset, each component 0 to 1.
    Vec2 Offset() const { return _value; }
    /// The image's own values over its look: "_MainTex_ST" is (1, 1, offset).
    const MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<UiImage> _image;
    Vec2 _value{0};
    MaterialPropertyBlock _propertyBlock;
    /// The part of the texture the image showed when it was made.
    Vec2 _uvSize{1};
};

}  // namespace Scripts::UI
