#include "flow/ui/image_scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace Scripts::UI {

void ImageScrolling::OnCreate() {
    _image = Owner().Get<UiImage>();
    if (_image) _uvSize = _image->uvMax - _image->uvMin;
}

void ImageScrolling::OnFrame() {
    Vec2 next = _value + direction * speed;
    for (int i = 0; i < 2; i++) _value[i] = std::clamp(next[i] - std::floor(next[i]), 0.f, 1.f);
    _propertyBlock.SetVector(MaterialPropertyBlock::TextureScaleOffsetProperty, {1, 1, _value.x, _value.y});
    if (!_image) return;
    // The part shown keeps its size and moves by the offset: the texture repeats beyond its edge.
    const Vec4& st = *_propertyBlock.Find(MaterialPropertyBlock::TextureScaleOffsetProperty);
    _image->uvMin = Vec2(st.z, st.w);
    _image->uvMax = Vec2(st.z, st.w) + _uvSize * Vec2(st.x, st.y);
}

}  // namespace Scripts::UI
