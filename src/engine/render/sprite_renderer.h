#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

/// A textured rectangle at its object's place: turned to the camera, or lying in the object's x-y plane.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { castShadows = false; }
    explicit SpriteRenderer(SharedTexture texture, Vec2 size = Vec2(1)) : texture(std::move(texture)), size(size) {
        castShadows = false;
    }

    /// Null is plain white.
    SharedTexture texture;
    Color color = Colors::White;
    /// In world units, scaled by the object.
    Vec2 size{1};
    /// Where the object's origin sits on the rectangle, 0..1 from its bottom left.
    Vec2 pivot{0.5f};
    bool faceCamera = true;
    /// Unlit and blended over the world by default.
    BlendMode blend = BlendMode::Transparent;

    Bounds WorldBounds() const override;
    void Collect(RenderQueue& queue, const CameraView& view) const override;

private:
    mutable SharedMaterial _material;
    mutable SharedTexture _materialTexture;
    mutable BlendMode _materialBlend = BlendMode::Opaque;
};
