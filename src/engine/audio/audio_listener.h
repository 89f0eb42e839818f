#pragma once

#include "engine/scene/component.h"

/// The ears of the scene, usually on the camera or the player's car. Placed sounds are heard from its object's
/// position and facing; with several, the one enabled last hears.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
