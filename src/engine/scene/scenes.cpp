/*
 * Forwards scene requests to the current World and keeps no state of its own, so a call acts on
 * whichever World is current at that moment. Loading by name is first turned into a build index.
 * The object searches share one walk that starts at the roots the World reports.
 */
#include "engine/scene/scenes.h"

#include "engine/core/exceptions.h"
#include "engine/world.h"

namespace Scenes {

void Register(std::string name, Builder builder) {
    World::Current().Register(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode) {
    World& world = World::Current();
    const int index = world.BuildIndexOf(name);
    // A negative index means the name is unknown, so the load stops here and the World is not
    // asked for it.
    if (index < 0) throw KeyNotFoundException("There is no scene named " + std::string(name) + ".");
    return world.Load(index, mode);
}

std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode) {
    return World::Current().Load(buildIndex, mode);
}

Scene& Create(std::string name) {
    return World::Current().Create(std::move(name));
}

void Unload(Scene& scene) {
    World::Current().Unload(scene);
}

Scene& Active() {
    return World::Current().Active();
}

void SetActive(Scene& scene) {
    World::Current().SetActive(scene);
}

Ref<Scene> Find(std::string_view name) {
    return World::Current().Find(name);
}

void AfterFirstLoad(std::function<void()> hook) {
    World::Current().AfterFirstLoad(std::move(hook));
}

SceneObject& NewObject(std::string name) {
    return Active().Add(std::move(name));
}

std::vector<SceneObject*> Roots() {
    return World::Current().Roots();
}

namespace {

// The back of `open` is visited next, so roots and children go in reversed: roots A and B, with C
// a child of A, come off as A, C, B.
Ref<SceneObject> FirstActive(const std::function<bool(const SceneObject&)>& match) {
    std::vector<SceneObject*> open = Roots();
    // Depth first, in hierarchy order.
    std::reverse(open.begin(), open.end());
    while (!open.empty()) {
        SceneObject* object = open.back();
        open.pop_back();
        // This also drops the whole subtree, as children are pushed only further down.
        if (!object->ActiveInHierarchy()) continue;
        if (match(*object)) return object;
        std::vector<SceneObject*> children = object->Children();
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view name) {
    return FirstActive([&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FirstActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace Scenes
