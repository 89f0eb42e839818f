/*
 * Copies a sprite's texture and UV corners onto an image, leaving its colour alone.
 */
#include "flow/level/show_sprite.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"

void ShowSprite(UiImage& image, const Ref<Sprite>& sprite) {
    if (!sprite) return;
    image.texture = sprite->Picture();
    image.uvMin = sprite->UvMin();
    image.uvMax = sprite->UvMax();
}
