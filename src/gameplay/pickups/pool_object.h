#pragma once

#include "engine/scene/component.h"
#include "gameplay/pickups/poolable.h"

/// The base of pooled objects that go back to their pool by themselves.
class PoolObject : public Component, public IPoolable, public IPoolHolder {
public:
    void OnSpawn() override { OnSpawned(); }
    void OnDespawn() override { OnDespawned(); }
    void SetPool(ISceneObjectPool* pool) override { _pool = pool; }

    /// Without a pool the object only switches itself off.
    void ReturnToPool();

protected:
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;

private:
    ISceneObjectPool* _pool = nullptr;
};
