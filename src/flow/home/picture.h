#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

class UiImage;

/// How an image looks: its colour and its texture. Screens swap these, a spent key for a fresh one and the like.
struct Picture {
    Color color = Colors::White;
    SharedTexture texture;

    /// What `image` shows now.
    static Picture Of(const UiImage& image);
    void ShowOn(UiImage& image) const;
};
