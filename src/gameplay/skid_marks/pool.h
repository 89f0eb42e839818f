#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace CorvaneGames::Rvq3d {

/// A stack of free objects made from one template, which grows when they run out.
template <class T>
class Pool : public Component {
public:
    /// Makes `_initialSize` objects under the pool's own object, all free and inactive.
    void Initialize() {
        for (int i = 0; i < _initialSize; i++)
            if (Ref<T> made = SpawnObject(Owner())) _pool.push_back(made);
    }
    /// A free object, or a new one under `parent`, placed and active. A reused object keeps its parent.
    Ref<T> GetObject(Vec3 position, Quat rotation, SceneObject& parent) {
        Ref<T> object;
        while (!_pool.empty() && !object) {
            object = _pool.back();
            _pool.pop_back();
        }
        if (!object) object = SpawnObject(parent);
        if (object) object->OnSpawn(position, rotation);
        return object;
    }
    /// Takes an object back; one already free is not taken twice.
    void PullObject(const Ref<T>& object) {
        if (!object || std::ranges::find(_pool, object) != _pool.end()) return;
        _pool.push_back(object);
        object->OnDespawn();
    }
    void Clear() { _pool.clear(); }
    /// A new inactive object under `parent`.
    Ref<T> SpawnObject(SceneObject& parent) {
        if (!objectTemplate) return nullptr;
        Ref<T> object = Instantiate(objectTemplate, parent).template Get<T>();
        if (object) object->OnDespawn();
        return object;
    }
    int FreeCount() const { return int(_pool.size()); }

    Template objectTemplate;
    int _initialSize = 6;

private:
    std::vector<Ref<T>> _pool;
};

}  // namespace CorvaneGames::Rvq3d
