/*
 * Looks up the pooling interfaces among an object's components, so that a pool can make these
 * calls on a plain object too: without a matching component they do nothing.
 */
#include "gameplay/pickups/poolable_extensions.h"

#include "engine/scene/scene_object.h"
#include "gameplay/pickups/poolable.h"

namespace PoolableExtensions {

void SetPool(SceneObject& object, ISceneObjectPool* pool) {
    if (Ref<IPoolHolder> holder = object.Get<IPoolHolder>()) holder->SetPool(pool);
}

void OnSpawn(SceneObject& object) {
    if (Ref<IPoolable> poolable = object.Get<IPoolable>()) poolable->OnSpawn();
}

void OnDespawn(SceneObject& object) {
    if (Ref<IPoolable> poolable = object.Get<IPoolable>()) poolable->OnDespawn();
}

}  // namespace PoolableExtensions
