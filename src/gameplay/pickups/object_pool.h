#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"

class SceneObject;

/// Copies of one template kept under a parent, handed out and taken back without being made again. Once disposed it
/// refuses every call but another `Dispose`.
class ObjectPool {
public:
    ObjectPool(Template prefab, Ref<SceneObject> parent);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// Makes `count` copies ahead of need, inactive.
    void Warmup(int count);
    /// A free copy, else a new one at that place.
    SceneObject& Get(Vec3 position, Quat rotation);
    /// A copy that this pool did not hand out is refused with a warning.
    void Release(SceneObject& object);
    /// Destroys the free copies and those handed out.
    void Clear();
    void Dispose();

    int FreeCount() const { return int(_pool.size()); }
    int ActiveCount() const { return int(_activeObjects.size()); }

private:
    void ThrowIfDisposed() const;
    SceneObject& Make(Vec3 position, Quat rotation);

    Template _prefab;
    Ref<SceneObject> _parent;
    std::deque<Ref<SceneObject>> _pool;
    std::vector<Ref<SceneObject>> _activeObjects;
    bool _isDisposed = false;
};
