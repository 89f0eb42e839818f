/*
 * Makes plain objects and template copies whose services the container fills. Plain objects are
 * created first and injected after, while copies go through the engine's `Instantiate`, which gets
 * the extras in its spawn options. The container pointer is null until `Inject` has run, so the
 * creator must be injected before the methods that use it.
 */
#include "common/factory/object_creator.h"

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Velmora::Factory {

void ObjectCreator::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_diContainer);
}

std::unique_ptr<Object> ObjectCreator::CreateInjectedInstance(const Type& type, const Extras& extraArgs) {
    // The constructor runs before any service is filled in; if the injection throws, the instance
    // is freed on the way out.
    std::unique_ptr<Object> instance = type.Create();
    _diContainer->Inject(*instance, extraArgs);
    return instance;
}

void ObjectCreator::InjectInstance(Object& instance, const Extras& extraArgs) {
    _diContainer->Inject(instance, extraArgs);
}

SceneObject& ObjectCreator::Instantiate(const Template& source, Ref<SceneObject> parent, const Extras& extraArgs) {
    // The leading `::` reaches the engine's function; without it the name would find this class's
    // own overloads.
    return ::Instantiate(source, SpawnOptions{.parent = std::move(parent), .extras = extraArgs});
}

SceneObject& ObjectCreator::Instantiate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                        const Extras& extraArgs) {
    return ::Instantiate(source, SpawnOptions{
                                     .parent = std::move(parent),
                                     .position = position,
                                     .rotation = NoRotation,
                                     .extras = extraArgs,
                                 });
}

SceneObject& ObjectCreator::InstantiatePersistent(const Template& source, Ref<SceneObject> parent,
                                                  const Extras& extraArgs) {
    SceneObject& clone = Instantiate(source, std::move(parent), extraArgs);
    // Only a root can outlive its scene; a child lives as long as its parent.
    if (!clone.Parent()) clone.KeepAcrossScenes();
    return clone;
}

void ObjectCreator::InjectSceneObject(SceneObject& object) {
    // Each reference is tested at its turn, so one already empty by then is skipped.
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include))
        if (component) _diContainer->Inject(*component);
}

void ObjectCreator::Destroy(const Ref<Object>& object) {
    // Removing a component leaves its owner in place; an object of any other kind matches neither
    // cast and stays.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object.Get()))
        sceneObject->Destroy();
    else if (auto* component = dynamic_cast<Component*>(object.Get()))
        component->Owner().Remove(*component);
}

}  // namespace Velmora::Factory
