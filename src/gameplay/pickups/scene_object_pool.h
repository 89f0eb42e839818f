#pragma once

#include <algorithm>
#include <vector>

#include "common/factory/singleton.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "gameplay/pickups/poolable.h"
#include "gameplay/pickups/poolable_extensions.h"

/// One pool of effects or props for the whole scene, reached through `Instance`: copies of `prefab` made under the
/// pool's own object, activated and told their pool as they are handed out, deactivated as they come back.
template <class T>
class SceneObjectPool : public Singleton<T>, public ISceneObjectPool {
public:
    static constexpr int DefaultCapacity = 10;
    static constexpr int MaxSize = 10000;

    SceneObject& Get(Vec3 position, Quat rotation) override {
        SceneObject* object = nullptr;
        while (!object && !_free.empty()) {
            object = _free.back().Get();
            _free.pop_back();
        }
        if (!object) object = &Instantiate(prefab, this->Owner());
        object->SetPosition(position);
        object->SetRotation(rotation);
        object->SetActive(true);
        PoolableExtensions::SetPool(*object, this);
        PoolableExtensions::OnSpawn(*object);
        return *object;
    }

    void Release(SceneObject& object) override {
        if (std::any_of(_free.begin(), _free.end(),
                        [&](const Ref<SceneObject>& free) { return free.Get() == &object; })) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        PoolableExtensions::OnDespawn(object);
        object.SetActive(false);
        // Beyond the bound a returned copy is simply let go.
        if (int(_free.size()) < MaxSize) _free.emplace_back(&object);
    }

    void Clear() override { _free.clear(); }

    int FreeCount() const { return int(_free.size()); }

    Template prefab;

protected:
    bool DontDestroy() const override { return false; }

    void OnCreate() override {
        Singleton<T>::OnCreate();
        _free.reserve(DefaultCapacity);
    }

    void OnDestroy() override { Clear(); }

private:
    std::vector<Ref<SceneObject>> _free;
};
