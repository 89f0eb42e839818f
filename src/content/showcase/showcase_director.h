#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Camera;
class LineRenderer;
class ParticleSystem;
class SceneObject;
class UiImage;

/// Runs the test street: the cab drives up the road with its wheels turning and the camera behind it, the guide line
/// runs ahead of it, bills burst from the road and fly into the cab, a second camera turns the cab's twin on a
/// turntable into a picture shown in a corner, and a button at the bottom mirrors the street.
class ShowcaseDirector : public Component {
public:
    static constexpr float Speed = 7;
    /// The cab starts over at the beginning of the street after this far.
    static constexpr float Loop = 150;

    Ref<SceneObject> cab;
    std::vector<Ref<SceneObject>> wheels;
    Ref<Camera> camera;
    Ref<SceneObject> turntable;
    SharedTexture picture;
    Ref<LineRenderer> guide;
    Ref<ParticleSystem> bills;
    /// From the cab to the camera.
    Vec3 cameraOffset{0, 22, -15};
    /// How far ahead of the cab the camera looks.
    float lookAhead = 5;

    /// The mirror button, and the face that shows its state.
    Ref<SceneObject> mirrorButton;
    Ref<UiImage> mirrorFace;

    bool IsMirrored() const;
    void SetMirrored(bool mirrored);
    void ToggleMirror() { SetMirrored(!IsMirrored()); }

    void OnFrame() override;

private:
    void Drive(float seconds);
    void Burst(float seconds);

    float _travelled = 0;
    float _burstTimer = 0.5f;
    float _steerTimer = -1;
};
