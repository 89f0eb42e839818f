/*
 * Hands the owner to the pool last given through SetPool, or just deactivates it.
 */
#include "gameplay/pickups/pool_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void PoolObject::ReturnToPool() {
    if (_pool) {
        _pool->Release(Owner());
        return;
    }
    Log::Warning("Pool is not set for this object.");
    Owner().SetActive(false);
}
