#pragma once

#include "engine/core/ref.h"

class Sprite;
class UiImage;

/// Puts `sprite`'s picture on `image`; a missing sprite leaves the image as it is.
void ShowSprite(UiImage& image, const Ref<Sprite>& sprite);
