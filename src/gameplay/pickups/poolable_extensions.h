#pragma once

class SceneObject;
class ISceneObjectPool;

/// Forwards a pool's calls to the pooled object's own components, when it has them.
namespace PoolableExtensions {

void SetPool(SceneObject& object, ISceneObjectPool* pool);
void OnSpawn(SceneObject& object);
void OnDespawn(SceneObject& object);

}  // namespace PoolableExtensions
