#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;

namespace Gameplay::Player {

/// A gate across the route: when the player's car drives through it, it opens the next gate and closes itself, so a
/// chain of them follows the car one step at a time. The lanes it names keep running.
class SpawnerDisabler : public Component {
public:
    /// Seconds of real time a gate would wait before switching its lanes off.
    static constexpr float Delay = 1.5f;

    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<SceneObject>> _spawners;
    Ref<SceneObject> _nextDisabler;
};

}  // namespace Gameplay::Player
