#include "flow/ui/image_scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace Scripts::UI {

void ImageScrolling::OnCreate() {
    _image = Owner().Get<UiImage>();
}

void ImageScrolling::OnFrame() {
    Vec2 next = _value + direction * speed;
    for (int i = 0; i < 2; i++) _value[i] = std::clamp(next[i] - std::floor(next[i]), 0.f, 1.f);
    if (!_image) return;
    // The part shown keeps its size and moves by the offset: the texture repeats beyond its edge.
    const Vec2 size = _image->uvMax - _image->uvMin;
    _image->uvMin = _value;
    _image->uvMax = _value + size;
}

}  // namespace Scripts::UI
