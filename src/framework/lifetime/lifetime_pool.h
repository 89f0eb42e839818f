#pragma once

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/lifetime/lifetime_interfaces.h"
#include "framework/update/engine_list.h"

class Scene;

namespace Dunmarrow::LifetimeManagement {

/// Pools copies of templates in a scene of their own, "Pool", and hands them out placed and active. Copies are
/// constructed while they wait inactive, picked (initialized) in the late pass after they were handed out, and released
/// (disposed) when they are given back. At most one pool component is current; the static calls make one on demand.
class LifetimePool : public Component {
public:
    /// One template's copies. Its id is the template's.
    class Pool : public IEngineObject {
    public:
        Pool(Template source, Scene& targetScene, int maxObjects);

        int GetInstanceID() const override { return _templateInstanceID; }

        /// Makes copies until the pool holds one more than `MaxObjects` counted from what it had: a pool of 10
        /// holds 11.
        void Populate();
        /// One more copy, while fewer than `MaxObjects` + 5 exist; true when it made one.
        bool PrePopulate();
        SceneObject& GetInstance(const Ref<SceneObject>& parent, Vec3 position, Quat rotation);
        /// Throws `ArgumentException` for an object that is not out of this pool.
        void RestoreInstance(SceneObject& object);
        void RestoreInstance(int instanceID);
        /// The handed-out copy with this id, or null.
        Ref<SceneObject> GetObject(int instanceID) const;

        int MaxObjects() const { return _maxObjects; }
        /// Only grows: a larger value populates, a smaller or equal one is ignored.
        void SetMaxObjects(int maxObjects);
        int InPoolCount() const { return _inPoolObjects.Count(); }
        int OutOfPoolCount() const { return _outOfPoolObjects.Count(); }

    private:
        SceneObject& InstantiateObject();
        void MoveIn(int outIndex);

        Template _template;
        int _templateInstanceID;
        Ref<Scene> _targetScene;
        EngineList<SceneObject> _inPoolObjects, _outOfPoolObjects;
        int _maxObjects;
        int _additionalObjects = 5;
    };

    static Pool& AddPool(const Template& source, int spawnCount = 0);
    /// At the template's own position and rotation, under `parent`.
    static SceneObject& GetInstance(const Template& source, const Ref<SceneObject>& parent);
    static SceneObject& GetInstance(const Template& source, const Ref<SceneObject>& parent, Vec3 position,
                                    Quat rotation);
    /// The copy's component of type `T`.
    template <class T>
    static T& GetInstance(const Template& source, const Ref<SceneObject>& parent, Vec3 position, Quat rotation) {
        return *GetInstance(source, parent, position, rotation).Get<T>();
    }
    template <class T>
    static T& GetInstance(const Template& source, const Ref<SceneObject>& parent) {
        return *GetInstance(source, parent).Get<T>();
    }

    /// Gives a copy back; false, with an error logged, for an object the pool did not hand out (it is still released
    /// and deactivated).
    static bool RestoreInstance(SceneObject& object);
    static bool RestoreInstance(int instanceID);
    template <class T>
    static bool RestoreInstance(T& component) {
        return RestoreInstance(component.Owner());
    }

    /// Templates that get a pool when the component is created, and how many copies a pool starts with.
    std::vector<Template> templates;
    int initialSpawnCount = 10;

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    static LifetimePool& PoolInstance();
    Pool& Add(const Template& source, int spawnCount);
    void ForgetPicks(SceneObject& object);

    std::vector<Ref<ILifetimePoolable>> _pickPoolables;
    EngineInterfacedList<Pool> _templatePools;
    std::vector<std::unique_ptr<Pool>> _ownedPools;
    std::unordered_map<int, Pool*> _instancesHashPool;
    Ref<Scene> _poolScene;
};

}  // namespace Dunmarrow::LifetimeManagement
