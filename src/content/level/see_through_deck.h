#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

class Camera;
class MeshRenderer;

/// Lets the car be seen through a deck that crosses high over the route: while the deck stands between the camera
/// and the middle of the picture, where the car is, the deck's renderer fades to see-through, and back after.
class SeeThroughDeck : public Component {
public:
    /// How see-through the deck gets, and how fast it fades (alpha a second).
    static constexpr float FadedAlpha = 0.25f, FadeSpeed = 5;

    /// The renderer on this object when left empty.
    Ref<MeshRenderer> renderer;
    /// The middle of the deck's top, in this object's space, and its half width along the route in metres.
    Vec3 centre{};
    float halfWidth = 0;
    /// Metres beyond the deck's edges within which it already counts as covering: the car sits below the middle.
    float margin = 7;

    float Alpha() const { return _alpha; }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool Covers() const;

    MaterialPropertyBlock _block;
    float _alpha = 1;
};
