#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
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

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<UiImage> _image;
    Vec2 _value{0};
};

}  // namespace Scripts::UI
