#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioSource;
class CabDriver;
class Camera;
class Label;
class LineRenderer;
class ParticleSystem;
class SceneObject;
class StreetProp;
class UiImage;

/// Runs the test street: the finger on the street holds the cab's pedal, the camera rides behind the cab and the
/// guide line runs ahead of it along its route, bills burst from the road and fly into the cab while a counter counts
/// them, a second camera turns the cab's twin on a turntable into a picture shown in a corner, and a button at the
/// bottom mirrors the street.
class ShowcaseDirector : public Component {
public:
    Ref<CabDriver> driver;
    Ref<Camera> camera;
    Ref<SceneObject> turntable;
    SharedTexture picture;
    Ref<LineRenderer> guide;
    Ref<ParticleSystem> bills;
    /// Stood back up each time the cab starts its route over.
    std::vector<Ref<StreetProp>> props;
    /// From the cab to the camera.
    Vec3 cameraOffset{0, 22, -15};
    /// How far ahead of the cab the camera looks.
    float lookAhead = 5;

    /// The mirror button, and the face that shows its state.
    Ref<SceneObject> mirrorButton;
    Ref<UiImage> mirrorFace;
    /// The bills taken so far, and the card that holds the count.
    Ref<Label> counter;
    Ref<SceneObject> counterCard;
    /// Plays the sounds that belong to no place: clicks and chimes.
    Ref<AudioSource> sounds;
    std::shared_ptr<const AudioClip> click;
    std::shared_ptr<const AudioClip> chime;

    bool IsMirrored() const;
    void SetMirrored(bool mirrored);
    /// What the button does: the street turns over, the button pops and clicks.
    void ToggleMirror();
    int Bills() const { return _bills; }

    void OnFrame() override;
    void OnLateFrame() override;

private:
    void ReadFinger();
    void Burst(float seconds);
    void TakeBill();

    float _burstTimer = 0.5f;
    float _steerTimer = -1;
    bool _chimed = false;
    int _bills = 0;
    int _laps = 0;
};
