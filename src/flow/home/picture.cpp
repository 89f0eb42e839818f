#include "flow/home/picture.h"

#include "engine/ui/ui_image.h"

Picture Picture::Of(const UiImage& image) {
    return {image.color, image.texture};
}

void Picture::ShowOn(UiImage& image) const {
    // The slot keeps its own opacity: fades run on it separately.
    image.color = color.WithAlpha(image.color.a);
    image.texture = texture;
}
