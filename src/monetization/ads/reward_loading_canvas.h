#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace Velmora::Ads {

/// The overlay over every screen while a rewarded ad opens: it dims the game, takes every touch and turns its ring
/// on real time, so that a paused game does not stop it.
class RewardLoadingCanvas final : public Component {
public:
    /// Degrees a second, clockwise.
    static constexpr float TurnSpeed = 300;

    void OnFrame() override;

    Ref<SceneObject> ring;
};

}  // namespace Velmora::Ads
