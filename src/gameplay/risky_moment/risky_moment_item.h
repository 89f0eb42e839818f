#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SpriteRenderer;

namespace CorvaneGames::Rvq3d::RiskyMoment::UI {

/// One near-miss popup: a picture that appears at the spot, travels towards a marker and goes. Free again once its
/// animation has run.
class RiskyMomentItem : public Component {
public:
    /// `root` holds the items; `destination` is the marker whose local position says where they travel.
    virtual void Show(SceneObject& root, SceneObject& destination);
    bool IsAnimating() const { return _tween; }

    /// On a child object, whose scale and colour the animation plays on.
    Ref<SpriteRenderer> image;

protected:
    /// Back where it was shown, full size, inactive.
    void Complete();

    Vec3 _originalPosition{0};
    bool _tween = false;
    float _duration = 0;
    Vec3 _targetScale{1};
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment::UI
