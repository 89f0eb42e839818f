#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace CorvaneGames::Rvq3d {

/// Something a `Pool` hands out and takes back.
class PoolObject : public Component {
public:
    /// At a world point with a rotation, and active.
    virtual void OnSpawn(Vec3 position, Quat rotation);
    /// Inactive.
    virtual void OnDespawn();
};

}  // namespace CorvaneGames::Rvq3d
