#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"

class Template;

namespace Velmora::Factory {

/// How game code makes objects whose services the container fills, without seeing the container: plain objects, and
/// copies of templates with every component injected. `extraArgs` are offered to the injection by their types, ahead
/// of the bindings. The container's own errors reach the caller as they are.
class IObjectCreator {
public:
    using Extras = Container::Extras;

    virtual ~IObjectCreator() = default;

    /// A registered class named at run time.
    virtual std::unique_ptr<Object> CreateInjectedInstance(const Type& type, const Extras& extraArgs = {}) = 0;
    virtual void InjectInstance(Object& instance, const Extras& extraArgs = {}) = 0;
    /// A copy of the template under `parent` (a root of the active scene without one).
    virtual SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent, const Extras& extraArgs = {}) = 0;
    /// The same at `position`, with no rotation.
    virtual SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                     const Extras& extraArgs = {}) = 0;
    /// The same, kept across scene loads when it is a root.
    virtual SceneObject& InstantiatePersistent(const Template& source, Ref<SceneObject> parent,
                                               const Extras& extraArgs = {}) = 0;
    /// Injects the components of an object that exists, and of everything below it.
    virtual void InjectSceneObject(SceneObject& object) = 0;

    template <class T>
    std::unique_ptr<T> CreateInjectedInstance(const Extras& extraArgs = {}) {
        auto instance = std::make_unique<T>();
        InjectInstance(*instance, extraArgs);
        return instance;
    }

    /// The copy's `T`, on its root or else the first below it; a `NullReferenceException` when it has none.
    template <class T>
    T& Instantiate(const Template& source, Ref<SceneObject> parent, const Extras& extraArgs = {}) {
        return ComponentOf<T>(Instantiate(source, std::move(parent), extraArgs));
    }
    template <class T>
    T& Instantiate(const Template& source, Ref<SceneObject> parent, Vec3 position, const Extras& extraArgs = {}) {
        return ComponentOf<T>(Instantiate(source, std::move(parent), position, extraArgs));
    }
    template <class T>
    T& InstantiatePersistent(const Template& source, Ref<SceneObject> parent, const Extras& extraArgs = {}) {
        return ComponentOf<T>(InstantiatePersistent(source, std::move(parent), extraArgs));
    }

private:
    template <class T>
    static T& ComponentOf(SceneObject& object) {
        return *object.GetInChildren<T>(Inactive::Include);
    }
};

/// The one object creator, bound as a single instance to its interfaces and itself.
class ObjectCreator final : public Object, public IObjectCreator {
public:
    using IObjectCreator::CreateInjectedInstance;
    using IObjectCreator::Instantiate;
    using IObjectCreator::InstantiatePersistent;

    void Inject(Injector& inject) override;

    std::unique_ptr<Object> CreateInjectedInstance(const Type& type, const Extras& extraArgs = {}) override;
    void InjectInstance(Object& instance, const Extras& extraArgs = {}) override;
    SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent, const Extras& extraArgs = {}) override;
    SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                             const Extras& extraArgs = {}) override;
    SceneObject& InstantiatePersistent(const Template& source, Ref<SceneObject> parent,
                                       const Extras& extraArgs = {}) override;
    void InjectSceneObject(SceneObject& object) override;

    /// A scene object or component, through the engine; nothing for one that is absent or gone already.
    static void Destroy(const Ref<Object>& object);

private:
    Container* _diContainer = nullptr;
};

}  // namespace Velmora::Factory
