#pragma once

#include "engine/core/math.h"

class SceneObject;

class ISceneObjectPool;

/// A pooled object's hooks: called as the pool hands it out and as it takes it back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

/// A pooled object that returns itself: the pool tells it where to.
class IPoolHolder {
public:
    virtual ~IPoolHolder() = default;

    virtual void SetPool(ISceneObjectPool* pool) = 0;
};

/// A pool of scene objects made from one template.
class ISceneObjectPool {
public:
    virtual ~ISceneObjectPool() = default;

    virtual SceneObject& Get(Vec3 position, Quat rotation) = 0;
    virtual void Release(SceneObject& object) = 0;
    virtual void Clear() = 0;
};
