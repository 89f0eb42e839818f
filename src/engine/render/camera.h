#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_2d.h"
#include "engine/render/ray.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

enum class Projection { Perspective, Orthographic };
enum class ClearMode {
    /// Colour and depth.
    Color,
    /// Keeps what earlier cameras drew and draws over it.
    DepthOnly,
    Nothing,
};

/// The part of a camera's target it draws into, in fractions from the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

/// A view of the world. Cameras draw by rising `depth`, those with a target texture before those on the screen. It
/// looks along its object's forward axis. A mirrored camera shows the world flipped left to right; everything it
/// reports (`WorldToScreen`, `ScreenToRay`) is in the mirrored picture, as the player sees it.
class Camera : public Component {
public:
    /// The camera tagged "MainCamera", else the screen camera drawn first; null without one.
    static Ref<Camera> Main();

    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of the view in world units, for an orthographic camera.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 500;
    LayerMask layerMask = AllLayers;
    ClearMode clear = ClearMode::Color;
    Color clearColor = Color::Hex(0x9fd8f0);
    int depth = 0;
    ViewportRect viewport;
    /// Draws into this render target instead of the screen.
    SharedTexture target;
    bool mirrored = false;
    bool fog = true;
    bool shadows = true;

    /// In pixels of its target (the screen without one).
    PixelRect PixelViewport() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    /// Includes the mirror.
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Mat4 ProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect, farClip); }
    /// As if nothing lay beyond `far`.
    Mat4 ProjectionMatrix(float aspect, float far) const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// x and y in pixels of the target from its bottom left; z the distance in front of the camera, negative behind.
    Vec3 WorldToScreen(Vec3 world) const;
    /// As `WorldToScreen`, but x and y in 0..1 of the viewport.
    Vec3 WorldToViewport(Vec3 world) const;
    /// The ray from the camera through that pixel of the target.
    Ray ScreenToRay(Vec2 pixel) const;

    ~Camera() override;

    void OnEnable() override;
    void OnDisable() override;
};
